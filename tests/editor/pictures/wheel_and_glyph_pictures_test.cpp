#include <gtest/gtest.h>

#include <QColor>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "editor/main_window.h"
#include "editor/platform/scripted_desktop.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

double DistanceFromCentre(int x, int y) { return std::hypot(x - 84, y - 84); }

TEST(WheelPictureTest, GreyCornersWhiteRingAndFullValueDisc) {
  const QImage wheel = WheelPicture();
  ASSERT_EQ(wheel.size(), QSize(169, 169));
  for (const QPoint corner : {QPoint(0, 0), QPoint(168, 0), QPoint(0, 168), QPoint(168, 168)}) {
    EXPECT_EQ(wheel.pixelColor(corner), QColor(191, 191, 191)) << corner.x() << "," << corner.y();
  }
  for (const QPoint ring : {QPoint(84, 1), QPoint(84, 2), QPoint(1, 84), QPoint(167, 84)}) {
    EXPECT_EQ(wheel.pixelColor(ring), QColor(Qt::white)) << ring.x() << "," << ring.y();
  }
  for (int y = 0; y < 169; ++y) {
    for (int x = 0; x < 169; ++x) {
      if (DistanceFromCentre(x, y) >= 81.5) continue;
      const QColor color = wheel.pixelColor(x, y);
      ASSERT_EQ(std::max({color.red(), color.green(), color.blue()}), 255) << x << "," << y;
    }
  }
}

// A backdrop of another side scales its disc and ring with the side, drawn at that side.
TEST(WheelPictureTest, ABackdropOfAnotherSideScalesDiscAndRing) {
  struct Case {
    const char* name;
    int side;
  };
  const Case cases[] = {{"odd", 339}, {"even", 338}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage wheel = WheelPicture(c.side);
    ASSERT_EQ(wheel.size(), QSize(c.side, c.side));
    const double scale = c.side / 169.0;
    const double centre = (c.side - 1) / 2.0;
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        const double distance = std::hypot(x - centre, y - centre);
        const QColor color = wheel.pixelColor(x, y);
        if (distance < 81.5 * scale) {
          ASSERT_EQ(std::max({color.red(), color.green(), color.blue()}), 255) << x << "," << y;
        } else if (distance <= 83.5 * scale) {
          ASSERT_EQ(color, QColor(Qt::white)) << x << "," << y;
        } else {
          ASSERT_EQ(color, QColor(191, 191, 191)) << x << "," << y;
        }
      }
    }
    // Saturation 1 from the scaled distance on: red due east.
    const QColor east = wheel.pixelColor(static_cast<int>(std::ceil(centre + 79.5 * scale)),
                                         static_cast<int>(centre));
    EXPECT_EQ(east.red(), 255);
    EXPECT_LE(std::max(east.green(), east.blue()), 2);
  }
}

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
