#include "editor/widgets/scheme_palette_view.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "editor/panels/scheme_panel.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/mouse_events.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/widgets/panel_under_test.h"

namespace tintfolio {
namespace {

// The default parameters' tones.
constexpr TColor kDefaultSurface = 0xEDEDFC;
constexpr TColor kDefaultShadow = 0x9696FF;
constexpr TColor kDefaultShade = 0x5656FC;

// The middle of one swatch.
TColor SwatchPixel(const QImage& picture, int slot, int tone) {
  return PixelAt(picture, 8 + 24 * slot + 12, 8 + 36 * tone + 18);
}

// A shown view on its own, 160 x 128 as the window places it.
class SchemePaletteViewTest : public testing::Test {
 protected:
  SchemePaletteViewTest() : view(new SchemePaletteView(&parent)) {
    parent.resize(200, 150);
    view->setGeometry(0, 0, 160, 128);
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    Settle();
  }

  QImage Shown() { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget parent;
  SchemePaletteView* view;
};

TEST_F(SchemePaletteViewTest, ShowsEachSlotsTonesOnTheBackgroundInAGreyFrame) {
  SchemeSlots scheme;
  scheme[0].surfaceColor = kDefaultSurface;
  scheme[0].shadowColor = kDefaultShadow;
  scheme[0].shadeColor = kDefaultShade;
  view->ShowScheme(scheme, 0, GreyColor(192));
  const QImage& picture = view->picture();
  EXPECT_EQ(SwatchPixel(picture, 0, 0), kDefaultSurface);
  EXPECT_EQ(SwatchPixel(picture, 0, 1), kDefaultShadow);
  EXPECT_EQ(SwatchPixel(picture, 0, 2), kDefaultShade);
  for (int i = 1; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SwatchPixel(picture, i, 0), 0x808080u);
    EXPECT_EQ(SwatchPixel(picture, i, 1), 0xA0A0A0u);
    EXPECT_EQ(SwatchPixel(picture, i, 2), 0xC0C0C0u);
  }
  EXPECT_EQ(PixelAt(picture, 2, 2), GreyColor(192));
  EXPECT_EQ(PixelAt(picture, 0, 0), 0x808080u);
  Settle();
  EXPECT_EQ(Shown(), picture);
}

TEST_F(SchemePaletteViewTest, ShowsTheSchemeItIsToldWithTheCurrentSlotMarked) {
  SchemeSlots scheme;
  scheme[4].surfaceColor = 0x00FF00;
  scheme[4].shadeColor = 0x112233;
  struct Case {
    const char* name;
    int currentSlot;
  };
  const Case cases[] = {{"slot 4 current", 4}, {"slot 1 current", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->ShowScheme(scheme, c.currentSlot, GreyColor(192));
    EXPECT_EQ(SwatchPixel(view->picture(), 4, 0), 0x00FF00u);
    EXPECT_EQ(SwatchPixel(view->picture(), 4, 2), 0x112233u);
    EXPECT_EQ(PixelAt(view->picture(), 8 + 24 * 4, 8), 0x00FF00u);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const bool marked = PixelAt(view->picture(), 8 + 24 * slot + 12, 118) != GreyColor(192);
      EXPECT_EQ(marked, slot == c.currentSlot) << "slot " << slot;
    }
  }
}

// A repaint request shows the last picture; the slots are drawn only when the view is told them.
TEST_F(SchemePaletteViewTest, RepaintShowsTheLastPictureItWasTold) {
  SchemeSlots scheme;
  view->ShowScheme(scheme, 0, GreyColor(192));
  const QImage composed = view->picture();
  scheme[2].surfaceColor = 0x00FF00;
  view->repaint();
  Settle();
  EXPECT_EQ(view->picture(), composed);
  EXPECT_EQ(Shown(), composed);

  view->ShowScheme(scheme, 0, GreyColor(192));
  EXPECT_EQ(SwatchPixel(view->picture(), 2, 0), 0x00FF00u);
  Settle();
  EXPECT_EQ(Shown(), view->picture());
}

TEST_F(SchemePaletteViewTest, APressWithAnyButtonChoosesTheSlotUnderThePointer) {
  struct Case {
    const char* name;
    QPoint at;
    Qt::MouseButton button;
    int slot;
  };
  const Case cases[] = {
      {"left margin", {0, 60}, Qt::LeftButton, 0},
      {"last pixel of column 0", {31, 60}, Qt::LeftButton, 0},
      {"first of column 1", {32, 60}, Qt::LeftButton, 1},
      {"column 3", {80, 60}, Qt::LeftButton, 3},
      {"last of column 4", {127, 60}, Qt::LeftButton, 4},
      {"first of column 5", {128, 60}, Qt::LeftButton, 5},
      {"right margin", {159, 60}, Qt::LeftButton, 5},
      {"right button", {56, 60}, Qt::RightButton, 2},
      {"middle button", {104, 60}, Qt::MiddleButton, 4},
      {"marker row", {104, 120}, Qt::LeftButton, 4},
      {"top margin", {40, 2}, Qt::LeftButton, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSignalSpy chosen(view, &SchemePaletteView::slotChosen);
    ClickAt(view, c.at, {}, c.button);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), c.slot);
  }
}

using SchemePaletteInWindowTest = PanelTest<SchemePanel>;

TEST_F(SchemePaletteInWindowTest, StartsWithTheDefaultTonesInSlotZeroAndTheOthersInGrey) {
  const QImage& picture = Find<SchemePaletteView>("schemePalette")->picture();
  EXPECT_EQ(SwatchPixel(picture, 0, 0), kDefaultSurface);
  EXPECT_EQ(SwatchPixel(picture, 0, 1), kDefaultShadow);
  EXPECT_EQ(SwatchPixel(picture, 0, 2), kDefaultShade);
  for (int i = 1; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SwatchPixel(picture, i, 0), 0x808080u);
    EXPECT_EQ(SwatchPixel(picture, i, 1), 0xA0A0A0u);
    EXPECT_EQ(SwatchPixel(picture, i, 2), 0xC0C0C0u);
  }
  EXPECT_EQ(PixelAt(picture, 2, 2), GreyColor(192));
}

TEST_F(SchemePaletteInWindowTest, FollowsTheToneChangesOfTheCurrentSlot) {
  auto* view = Find<SchemePaletteView>("schemePalette");
  ClickAt(view, {8 + 24 * 4 + 5, 60});
  editor.SetParameter(ToneParameter::kSurfaceHue, 120);
  const ToneColors& tones = editor.tones();
  EXPECT_EQ(SwatchPixel(view->picture(), 4, 0), tones.colors[kSurface]);
  EXPECT_EQ(SwatchPixel(view->picture(), 4, 2), tones.colors[kShade]);
  EXPECT_EQ(PixelAt(view->picture(), 8 + 24 * 4, 8), tones.colors[kSurface]);
}

}  // namespace
}  // namespace tintfolio
