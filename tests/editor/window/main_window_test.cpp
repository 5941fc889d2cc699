/*
 * Checks the main window as a user meets it: its size and start-up tones, which scheme slot an
 * edit reaches, the keyboard shortcuts, the text colours under a dark theme and the room each
 * caption has. Most tests use the shared editor fixture, send real mouse and key events to widgets
 * found by object name, and then read the editor's state or the painted pictures. The dark theme
 * test has a fixture of its own, because the application's palette has to be changed before the
 * window is built.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <vector>

#include "editor/pictures/window_colors.h"
#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/palette_list_view.h"
#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/weight_preset_box.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

using MainWindowTest = EditorTest;

TEST_F(MainWindowTest, StartsWithTheDefaultTonesWrittenIntoSlotZero) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio"));
  // As large as its captions in full-sized fonts need, and no smaller than that.
  const QWidget* client = Find<QWidget>("clientArea");
  EXPECT_EQ(client->size(), client->minimumSizeHint());
  // The width follows the fonts in use, so it gets more leeway than the height.
  EXPECT_NEAR(client->width(), 700, 20);
  // A row of colour fields under the swatches, and the lightness box under the presets.
  EXPECT_NEAR(client->height(), 416, 4);
  EXPECT_EQ(ShownGrey(kSurface), GreyColor(242));
  EXPECT_EQ(ShownGrey(kShadow), GreyColor(182));
  EXPECT_EQ(ShownGrey(kShade), GreyColor(136));
  EXPECT_EQ(ShownColor(kSurface), MakeColor(252, 237, 237));
  EXPECT_EQ(ShownColor(kShadow), MakeColor(255, 150, 150));
  EXPECT_EQ(ShownColor(kShade), MakeColor(252, 86, 86));

  const SchemeSlots& scheme = editor().schemeSlots();
  // A TColor keeps red in its lowest byte: the surface (252, 237, 237) is FC, ED, ED in hex and
  // reads 0xEDEDFC as one number.
  EXPECT_EQ(scheme[0].surfaceColor, 0xEDEDFCu);
  EXPECT_EQ(scheme[0].shadowColor, 0x9696FFu);
  EXPECT_EQ(scheme[0].shadeColor, 0x5656FCu);
  for (int i = 1; i < kSlotCount; ++i) {
    EXPECT_EQ(scheme[static_cast<std::size_t>(i)], SchemeSlot{}) << i;
  }
  EXPECT_EQ(editor().background(), GreyColor(192));
  EXPECT_FALSE(document().modified());
}

TEST_F(MainWindowTest, AStripChangeWritesOnlyTheCurrentSlot) {
  // The point lies in slot 3 of the scheme palette. The next line asserts it, since the rest of
  // the test means nothing in another slot.
  QTest::mouseClick(Find<SchemePaletteView>("schemePalette"), Qt::LeftButton, {}, QPoint(92, 60));
  ASSERT_EQ(editor().currentSlot(), 3);

  QTest::mouseClick(Find<ToneSlider>("surfaceHueSlider"), Qt::LeftButton, {}, QPoint(67, 5));

  const SchemeSlots& scheme = editor().schemeSlots();
  EXPECT_GT(editor().params().surfaceHue, 0.0f);
  EXPECT_EQ(scheme[3].params, editor().params());
  EXPECT_EQ(scheme[3].surfaceColor, ShownColor(kSurface));
  for (int i : {1, 2, 4, 5}) EXPECT_EQ(scheme[static_cast<std::size_t>(i)], SchemeSlot{}) << i;
  // Slot 0 is not compared with an empty SchemeSlot as the others are, because the window writes
  // the default tones into it at the start. An unchanged hue shows that the edit passed it by.
  EXPECT_EQ(scheme[0].params.surfaceHue, 0.0f);
}

TEST_F(MainWindowTest, WhiteBackgroundCommandRepaintsPreviewAndSchemePalette) {
  Trigger("whiteBackgroundAction");
  EXPECT_EQ(editor().background(), GreyColor(255));
  EXPECT_EQ(PixelAt(Find<TonePreview>("tonePreview")->picture(), 0, 0), GreyColor(255));
  const QImage& palette = Find<SchemePaletteView>("schemePalette")->picture();
  EXPECT_EQ(PixelAt(palette, 2, 2), GreyColor(255));
  // The corner is no part of the background: it is grey even when the background is white.
  EXPECT_EQ(PixelAt(palette, 0, 0), 0x808080u);
}

TEST_F(MainWindowTest, MenuShortcutsWinOverTheNameBox) {
  struct Case {
    const char* name;
    Qt::Key key;
    const char* action;
  };
  const Case cases[] = {{"Del deletes a color set", Qt::Key_Delete, "deleteColorSetAction"},
                        {"Ins adds a color set", Qt::Key_Insert, "addColorSetAction"}};
  ColorSetNameEdit* nameEdit = Find<ColorSetNameEdit>("colorSetNameEdit");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nameEdit->setFocus();
    // With the cursor at the end, Del would have nothing to remove, and the text would stay the
    // same even if the box had taken the key.
    nameEdit->setCursorPosition(0);
    const QString before = nameEdit->text();
    // The spy counts only what is emitted while it exists, so it has to be there before the key is
    // pressed.
    const QSignalSpy triggered(Find<QAction>(c.action), &QAction::triggered);
    QTest::keyClick(nameEdit, c.key);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(nameEdit->text(), before);
  }
}

// The keys every desktop program has for its files, pressed in turn with nothing to save.
TEST_F(MainWindowTest, FileShortcutsReachTheirCommands) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* action;
  };
  const Case cases[] = {
      {"Ctrl+N starts anew", Qt::Key_N, Qt::ControlModifier, "newAction"},
      {"Ctrl+O opens", Qt::Key_O, Qt::ControlModifier, "openAction"},
      {"Ctrl+S saves", Qt::Key_S, Qt::ControlModifier, "saveAction"},
      {"Ctrl+Shift+S saves as", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "saveAsAction"},
      {"Ctrl+Q quits", Qt::Key_Q, Qt::ControlModifier, "exitAction"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QSignalSpy triggered(Find<QAction>(c.action), &QAction::triggered);
    QTest::keyClick(window.get(), c.key, c.modifiers);
    EXPECT_EQ(triggered.count(), 1);
  }
  // Ctrl+Q has to stay the last case, because it closes the window the other keys are sent to.
  EXPECT_FALSE(window->isVisible());
}

// Keeps the application's palette for one test and puts it back afterwards.
class DarkThemeTest : public testing::Test {
 protected:
  // Dark backgrounds with white text. This runs before the test body, so the window built there
  // starts out with this palette.
  DarkThemeTest() {
    QPalette dark;
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
      dark.setColor(role, QColor(0x20, 0x20, 0x20));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText}) {
      dark.setColor(role, Qt::white);
    }
    QApplication::setPalette(dark);
  }
  ~DarkThemeTest() override { QApplication::setPalette(before_); }

 private:
  // A default member initializer runs before the constructor's body, so this holds the palette
  // from before the dark one was set.
  const QPalette before_ = QApplication::palette();
};

// A caption is readable on the light grey panels when it is no lighter than mid grey.
bool Readable(const QColor& text) { return qGray(text.rgb()) <= 0xA4; }

TEST_F(DarkThemeTest, TextStaysDarkOnTheLightGreyPanels) {
  MainWindow window(std::make_unique<ScriptedDesktop>());
  window.show();
  // Lets the events that showing the window has queued be handled before any palette is read.
  QApplication::processEvents();

  const QWidget* client = window.findChild<QWidget*>(QStringLiteral("clientArea"));
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->palette().color(QPalette::Window), ToQColor(kWindowColor));
  for (const QLabel* label : client->findChildren<QLabel*>()) {
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_TRUE(Readable(label->palette().color(QPalette::WindowText)));
  }
  for (const QWidget* box : client->findChildren<QGroupBox*>()) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(Readable(box->palette().color(QPalette::WindowText)));
  }
  for (const QCheckBox* box : client->findChildren<QCheckBox*>()) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(Readable(box->palette().color(QPalette::WindowText)));
  }
  const QPalette list = window.findChild<PaletteListView*>()->palette();
  EXPECT_EQ(list.color(QPalette::Base), ToQColor(kSilver));
  EXPECT_TRUE(Readable(list.color(QPalette::Text)));
  const QPalette presets = window.findChild<WeightPresetBox*>()->palette();
  EXPECT_TRUE(Readable(presets.color(QPalette::ButtonText)));
  // Here the test is turned round: the theme's button colour 0x20 has a grey value of 32 and would
  // pass as readable text, so a box that kept it fails. The button has to be lighter than 0xA4.
  EXPECT_FALSE(Readable(presets.color(QPalette::Button)));
}

// The last column of a caption's text, in the group box that holds it.
int TextRight(const QWidget& caption, const QWidget& group) {
  // A label may be wider than its text, so the size hint gives the text's width, cut to the label
  // where it is too long. A 50 pixel text in an 80 pixel label at x = 10 ends at column 59.
  const int textWidth = std::min(caption.sizeHint().width(), caption.width());
  return caption.mapTo(&group, QPoint(textWidth - 1, 0)).x();
}

TEST_F(MainWindowTest, EveryCaptionFitsItsPlace) {
  std::vector<const QWidget*> captions;
  for (const QLabel* label : Find<QWidget>("clientArea")->findChildren<QLabel*>()) {
    captions.push_back(label);
  }
  for (const QCheckBox* box : Find<QWidget>("clientArea")->findChildren<QCheckBox*>()) {
    captions.push_back(box);
  }
  for (const QWidget* caption : captions) {
    SCOPED_TRACE(caption->property("text").toString().toStdString());
    // A caption may sit in a container inside its group box, so the climb goes on until it meets
    // one. Every caption in the client area has to have a group box above it, for nothing else
    // ends the loop.
    const QWidget* group = caption->parentWidget();
    while (qobject_cast<const QGroupBox*>(group) == nullptr) group = group->parentWidget();
    EXPECT_LE(caption->sizeHint().width(), caption->width()) << "the text is cut";
    // The group box's frame runs 2 pixels inside its right edge.
    EXPECT_LT(TextRight(*caption, *group), group->width() - 3) << "the text meets the frame";
  }
  const WeightPresetBox* presets = Find<WeightPresetBox>("weightPresetBox");
  for (const QLabel* label : presets->parentWidget()->findChildren<QLabel*>()) {
    // Only labels beside the preset box matter. With the box at y = 40 and 20 high, a label ending
    // at 40 or starting at 60 is skipped, and one starting at 59 is checked.
    if (label->y() + label->height() <= presets->y()) continue;
    if (label->y() >= presets->y() + presets->height()) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_LT(TextRight(*label, *presets->parentWidget()), presets->x())
        << "runs under the preset box";
  }
}

}  // namespace
}  // namespace tintfolio
