#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <functional>

#include "editor/widgets/status_message.h"
#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

// A path far longer than a status bar holds, shortened in the middle only.
TEST(ShortenedPathTest, KeepsTheFileNameAndTheStartOfTheFolders) {
  const QString deep =
      QStringLiteral("/home/someone/.local/share/krita/palettes/projects/2026/december/skin.kpl");
  const QString shortened = ShortenedPath(deep);
  EXPECT_LT(shortened.size(), deep.size());
  EXPECT_TRUE(shortened.startsWith(QStringLiteral("/home/someone/")));
  EXPECT_TRUE(shortened.endsWith(QStringLiteral("/december/skin.kpl")));
  EXPECT_TRUE(shortened.contains(QStringLiteral("…")));
  EXPECT_EQ(ShortenedPath(QStringLiteral("/tmp/skin.tfp")), QStringLiteral("/tmp/skin.tfp"));
}

// Every command that writes or changes something answers in the status bar, in full, at the
// window's first size.
class StatusAnswersTest : public PaletteTest {
 protected:
  StatusAnswersTest() {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(0x3C, 0x8C, 0x5A));
    EXPECT_TRUE(picture.save(PathText(folder / "study.png")));
    SetItems({Line("skin", 10)});
  }
};

TEST_F(StatusAnswersTest, EachCommandSaysWhatItDidInFull) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::function<QString()> expected;
  };
  const auto in = [this](const char* name) { return ShortenedPath(PathText(folder / name)); };
  const Case cases[] = {
      {"Save As",
       [this] {
         AnswerSave(folder / "skin.tfp");
         Trigger("saveAsAction");
       },
       [&] { return QString::fromUtf8("保存しました: ") + in("skin.tfp"); }},
      {"Save",
       [this] {
         MarkModified();
         Trigger("saveAction");
       },
       [&] { return QString::fromUtf8("保存しました: ") + in("skin.tfp"); }},
      {"Export",
       [this] {
         AnswerSave(folder / "skin.gpl", 5);
         Trigger("exportAction");
       },
       [&] { return QString::fromUtf8("エクスポートしました: ") + in("skin.gpl"); }},
      {"Save Palette Sheet",
       [this] {
         AnswerSave(folder / "sheet.png");
         Trigger("savePaletteSheetAction");
       },
       [&] { return QString::fromUtf8("パレットシートを保存しました: ") + in("sheet.png"); }},
      {"F1",
       [this] {
         desktop->screenPixel = MakeColor(0xD6, 0xD6, 0xD6);
         Trigger("pickSurfaceAction");
       },
       [] { return QString::fromUtf8("画面から表面の色を取りました: #D6D6D6"); }},
      {"F5",
       [this] {
         desktop->screenPixel = MakeColor(0x10, 0x20, 0x30);
         Trigger("pickBackgroundAction");
       },
       [] { return QString::fromUtf8("画面からプレビュー背景の色を取りました: #102030"); }},
      {"Extract",
       [this] {
         AnswerOpen(folder / "study.png");
         Trigger("openReferenceAction");
         desktop->numberAnswers.push_back(2);
         Trigger("extractColorsAction");
       },
       [&] {
         return QString::fromUtf8("画像 %1 から 1 色を取り出し、カラーセットとして追加しました")
             .arg(in("study.png"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
    EXPECT_TRUE(desktop->errors.empty()) << desktop->errors.front().toStdString();
    EXPECT_EQ(StatusText(), c.expected());
    EXPECT_TRUE(StatusShowsWhole());
  }
}

TEST_F(StatusAnswersTest, UnsavedChangesShowInTheStatusBarAndTheWindowsState) {
  const QLabel* mark = Find<QLabel>("unsavedMark");
  AnswerSave(folder / "skin.tfp");
  Trigger("saveAsAction");
  EXPECT_FALSE(mark->isVisible());
  EXPECT_FALSE(window->isWindowModified());

  Trigger("addColorSetAction");

  EXPECT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->text(), QString::fromUtf8("未保存の変更あり"));
  EXPECT_TRUE(window->isWindowModified());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [skin.tfp]"));
  Trigger("saveAction");
  EXPECT_FALSE(mark->isVisible());
  EXPECT_FALSE(window->isWindowModified());
}

}  // namespace
}  // namespace tintfolio
