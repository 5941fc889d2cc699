#include <gtest/gtest.h>

#include <QColor>
#include <QToolButton>
#include <memory>

#include "editor/main_window.h"
#include "editor/platform/scripted_desktop.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

TEST(GlyphPictureTest, GlyphsHaveTheirSizesAndTransparentCorners) {
  struct Case {
    const char* name;
    QImage glyph;
    QSize size;
  };
  const Case cases[] = {{"wheel", WheelGlyph(), {12, 12}},
                        {"slider", SliderGlyph(), {12, 12}},
                        {"waste bin", WasteBinGlyph(), {10, 12}},
                        {"sheet", SheetGlyph(), {10, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.glyph.size(), c.size);
    EXPECT_EQ(c.glyph.pixelColor(0, c.size.height() - 1).alpha(), 0);
    EXPECT_TRUE(c.glyph.hasAlphaChannel());
  }
}

TEST(GlyphPictureTest, SliderGlyphIsAGreyBarWithAMarkerBelowItsMiddle) {
  const QImage glyph = SliderGlyph();
  for (int x = 0; x < 12; ++x) EXPECT_EQ(glyph.pixelColor(x, 5), QColor(128, 128, 128)) << x;
  EXPECT_GT(glyph.pixelColor(5, 8).alpha(), 0);
  EXPECT_EQ(glyph.pixelColor(5, 6).alpha(), 0);
}

TEST(GlyphPictureTest, WheelGlyphIsHuesAroundAWhiteCentre) {
  const QImage glyph = WheelGlyph();
  EXPECT_LT(glyph.pixelColor(5, 5).hsvSaturationF(), 0.3);
  EXPECT_NEAR(glyph.pixelColor(9, 5).hsvHueF() * 360, 0, 25);
  EXPECT_NEAR(glyph.pixelColor(5, 2).hsvHueF() * 360, 90, 25);
}

TEST(ButtonGlyphTest, ViewAndListButtonsShowTheirGlyphs) {
  struct Case {
    const char* button;
    QImage glyph;
  };
  const Case cases[] = {{"wheelViewButton", WheelGlyph()},
                        {"sliderViewButton", SliderGlyph()},
                        {"deleteButton", WasteBinGlyph()},
                        {"addButton", SheetGlyph()}};
  const MainWindow window(std::make_unique<ScriptedDesktop>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const auto* button = window.findChild<QToolButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->iconSize(), c.glyph.size());
    EXPECT_EQ(
        button->icon().pixmap(c.glyph.size()).toImage().convertToFormat(QImage::Format_ARGB32),
        c.glyph.convertToFormat(QImage::Format_ARGB32));
  }
}

}  // namespace
}  // namespace tintfolio
