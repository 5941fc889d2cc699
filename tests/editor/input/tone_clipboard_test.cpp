#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "color/color_text.h"
#include "color/nearest_tone.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/palette_list_view.h"
#include "palette/color_set_line.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

QString Clipboard() { return QGuiApplication::clipboard()->text(); }
void SetClipboard(const char* text) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
}

using ToneClipboardTest = EditorTest;

QString Hex(TColor color) { return QString::fromStdString(HexColorText(color)); }

TEST_F(ToneClipboardTest, CtrlCCopiesTheThreeTonesAsHexLines) {
  window->toneEditor().PickTone(kSurface, MakeColor(0x30, 0x60, 0xC0));
  const std::array<TColor, 3> colors = window->toneEditor().tones().colors;
  ASSERT_NE(colors[0], colors[1]);
  Find<QWidget>("surfaceLuminanceSlider")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), Hex(colors[0]) + "\n" + Hex(colors[1]) + "\n" + Hex(colors[2]) + "\n");
  EXPECT_EQ(Find<QLineEdit>("toneHexField")->text(),
            Hex(colors[0]) + "  " + Hex(colors[1]) + "  " + Hex(colors[2]));
  // The tooltip names the colour on its first line and how light it is on the second.
  const QString surfaceTip = Find<ColorSwatch>("surfaceSwatch")->toolTip();
  EXPECT_EQ(surfaceTip.section(QLatin1Char('\n'), 0, 0), Hex(colors[0]));
  EXPECT_TRUE(surfaceTip.section(QLatin1Char('\n'), 1).startsWith(QStringLiteral("L* ")))
      << surfaceTip.toStdString();
  EXPECT_EQ(Find<ColorSwatch>("shadeSwatch")->toolTip().section(QLatin1Char('\n'), 0, 0),
            Hex(colors[2]));
}

TEST_F(ToneClipboardTest, CtrlCOnAListItemCopiesThatColorSet) {
  ColorSet set;
  set.surfaceColor = MakeColor(1, 2, 3);
  set.shadowColor = MakeColor(0xAA, 0xBB, 0xCC);
  set.shadeColor = MakeColor(0xFF, 0, 0x10);
  window->document().Load({FormatColorSet(set)}, {});
  auto* list = Find<PaletteListView>("paletteList");
  list->SelectRow(0);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), QStringLiteral("#010203\n#AABBCC\n#FF0010\n"));
}

TEST_F(ToneClipboardTest, CtrlCInATextFieldCopiesItsText) {
  auto* name = Find<QLineEdit>("colorSetNameEdit");
  if (name == nullptr) name = Find<QWidget>("colorSetNameEdit")->findChild<QLineEdit*>();
  ASSERT_NE(name, nullptr);
  name->setFocus();
  name->setText(QStringLiteral("skin"));
  name->selectAll();
  SetClipboard("unchanged");
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), QStringLiteral("skin"));
}

TEST_F(ToneClipboardTest, CtrlVSetsTheSurfaceToTheNearestToneAsOneStep) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"hash hex", "#C8324B"}, {"bare hex", "c8324b"}, {"rgb", "rgb(200, 50, 75)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->toneEditor().PickTone(kSurface, MakeColor(200, 200, 200));
    window->history().stack().clear();
    const ToneEditorState before = window->toneEditor().state();
    const NearestTone nearest =
        FindNearestTone(before.params, kSurface, MakeColor(0xC8, 0x32, 0x4B));
    SetClipboard(c.text);
    Find<QWidget>("surfaceLuminanceSlider")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->toneEditor().params(), nearest.params);
    EXPECT_EQ(ShownColor(kSurface), nearest.reached);
    EXPECT_EQ(window->history().stack().count(), 1);
    EXPECT_TRUE(desktop->errors.empty());

    Trigger("undoAction");
    EXPECT_TRUE(SameState(window->toneEditor().state(), before));
  }
}

TEST_F(ToneClipboardTest, CtrlVWithoutAColorChangesNothingAndSaysSo) {
  const ToneParams before = window->toneEditor().params();
  SetClipboard("yellow");
  Find<QWidget>("surfaceLuminanceSlider")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window->toneEditor().params(), before);
  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_TRUE(desktop->errors[0].contains(QStringLiteral("#RRGGBB")));
  EXPECT_EQ(window->history().stack().count(), 0);
}

TEST_F(ToneClipboardTest, SwatchCopiesAndPastesItsOwnTone) {
  const struct {
    const char* name;
    ToneIndex tone;
  } cases[] = {{"surfaceSwatch", kSurface}, {"shadowSwatch", kShadow}, {"shadeSwatch", kShade}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* swatch = Find<ColorSwatch>(c.name);
    ASSERT_NE(swatch, nullptr);
    swatch->CopyColor();
    EXPECT_EQ(Clipboard(), swatch->toolTip().section(QLatin1Char('\n'), 0, 0));
    window->history().stack().clear();
    const NearestTone expected =
        FindNearestTone(window->toneEditor().params(), c.tone, MakeColor(0x20, 0xA0, 0x40));
    SetClipboard("#20A040");
    swatch->PasteColor();
    EXPECT_EQ(window->toneEditor().params(), expected.params);
    EXPECT_EQ(swatch->color(), expected.reached);
    EXPECT_EQ(window->history().stack().count(), 1);
  }
}

}  // namespace
}  // namespace tintfolio
