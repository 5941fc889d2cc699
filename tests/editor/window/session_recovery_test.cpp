#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "editor/model/recovery_file.h"
#include "tests/editor/window/palette_fixture.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using namespace std::chrono_literals;

const char* const kQuestion = "パレットの内容は変更されています。変更を保存しますか？";
// A write follows a change within a few seconds; this is well beyond that.
constexpr int kKeepWaitMs = 8000;

// A window over recoveries earlier runs left, next to the fixture's own window.
class SessionRecoveryTest : public PaletteTest {
 protected:
  SessionRecoveryTest() { RemoveRecoveries(); }
  ~SessionRecoveryTest() override {
    later.reset();
    RemoveRecoveries();
  }

  static std::filesystem::path Folder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             u'/' + QCoreApplication::applicationName())
        .toStdString();
  }

  static void RemoveRecoveries() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
      if (entry.path().extension() == ".tfr") std::filesystem::remove_all(entry.path(), error);
    }
  }

  // What an earlier run kept: two colour sets and the palette's file name.
  static Recovery Work(const QString& fileName, float hue) {
    Recovery recovery;
    recovery.fileName = fileName;
    recovery.currentSlot = 2;
    ResetSlots(recovery.palette.schemeSlots);
    recovery.palette.lines = {Line("a", hue), Line("b", hue + 10)};
    return recovery;
  }

  static std::filesystem::path Leave(const std::string& name, const Recovery& recovery) {
    const std::filesystem::path path = Folder() / name;
    std::filesystem::create_directories(Folder());
    WriteFileForTest(path, WriteRecovery(recovery));
    return path;
  }

  // The window of a second start, which offers what no running window holds.
  MainWindow& StartLater() {
    auto scripted = std::make_unique<ScriptedDesktop>();
    laterDesktop = scripted.get();
    later = std::make_unique<MainWindow>(std::move(scripted));
    later->show();
    ProcessEvents();
    return *later;
  }

  std::vector<QWidget*> Lines(const MainWindow& shown) const {
    const QList<QWidget*> lines = shown.findChildren<QWidget*>(QStringLiteral("recoveryLine"));
    return {lines.begin(), lines.end()};
  }

  static QString Offer(const std::filesystem::path& path, const char* name) {
    const QDateTime written = QFileInfo(QFile::decodeName(path.c_str())).lastModified();
    return QString::fromUtf8("前回保存されなかった作業があります (%1, %2)")
        .arg(written.toString(QStringLiteral("HH:mm")), QString::fromUtf8(name));
  }

  // The recovery this window writes, found by the lock it holds on it from the start.
  static std::filesystem::path OwnRecovery(const QString& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(prefix.toStdString()) && name.ends_with(".tfr.lock")) {
        return Folder() / name.substr(0, name.size() - 5);
      }
    }
    return {};
  }

  static std::vector<std::filesystem::path> Recoveries() {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
      if (entry.path().extension() == ".tfr") found.push_back(entry.path());
    }
    return found;
  }

  static QString OwnPrefix() {
    return QStringLiteral("recovery-%1-").arg(QCoreApplication::applicationPid());
  }

  std::unique_ptr<MainWindow> later;
  ScriptedDesktop* laterDesktop = nullptr;
};

TEST_F(SessionRecoveryTest, EveryLeftRecoveryIsOfferedAtStart) {
  const std::filesystem::path skin = Leave("recovery-1-a.tfr", Work("/p/skin.tfp", 10));
  const std::filesystem::path untitled = Leave("recovery-2-b.tfr", Work(QString(), 40));

  MainWindow& shown = StartLater();

  EXPECT_TRUE(shown.findChild<QWidget*>(QStringLiteral("recoveryBar"))->isVisible());
  std::vector<QString> texts;
  for (QWidget* line : Lines(shown)) {
    texts.push_back(line->findChild<QLabel*>(QStringLiteral("recoveryLabel"))->text());
  }
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_NE(std::find(texts.begin(), texts.end(), Offer(skin, "skin.tfp")), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), Offer(untitled, "Untitled")), texts.end());
}

TEST_F(SessionRecoveryTest, ALineTakenAwayGivesItsRoomToThePanels) {
  Leave("recovery-1-a.tfr", Work(QString(), 10));
  Leave("recovery-2-b.tfr", Work(QString(), 40));
  MainWindow& shown = StartLater();
  const QWidget* bar = shown.findChild<QWidget*>(QStringLiteral("recoveryBar"));
  const QWidget* panels = shown.findChild<QSplitter*>();
  const int barHeight = bar->height();
  const int panelsHeight = panels->height();

  Lines(shown).front()->findChild<QPushButton*>(QStringLiteral("discardRecoveryButton"))->click();
  // The panels lay out first, then the scroll area that holds them.
  ProcessEvents();
  ProcessEvents();

  EXPECT_LT(bar->height(), barHeight);
  EXPECT_EQ(panels->height(), panelsHeight + barHeight - bar->height());
}

TEST_F(SessionRecoveryTest, RestoreBringsTheWorkBackAndASaveRemovesIt) {
  const Recovery work = Work(QString::fromStdString((folder / "skin.tfp").string()), 10);
  const std::filesystem::path left = Leave("recovery-1-a.tfr", work);
  MainWindow& shown = StartLater();

  Lines(shown).front()->findChild<QPushButton*>(QStringLiteral("restoreRecoveryButton"))->click();
  ProcessEvents();

  EXPECT_TRUE(laterDesktop->errors.empty());
  EXPECT_EQ(shown.document()
                .ToFile(shown.toneEditor().background(), shown.toneEditor().schemeSlots())
                .lines,
            work.palette.lines);
  EXPECT_EQ(shown.document().fileName(), work.fileName);
  EXPECT_TRUE(shown.document().modified());
  EXPECT_FALSE(shown.findChild<QWidget*>(QStringLiteral("recoveryBar"))->isVisible());
  EXPECT_FALSE(std::filesystem::exists(left));
  const std::vector<std::filesystem::path> kept = Recoveries();
  ASSERT_EQ(kept.size(), 1u) << "the restored work is kept until it is saved";
  EXPECT_EQ(RecoveryStore::Load(kept.front()).palette.lines, work.palette.lines);

  shown.findChild<QAction*>(QStringLiteral("saveAction"))->trigger();

  EXPECT_EQ(ReadPaletteFile(ReadFileForTest(folder / "skin.tfp")).lines, work.palette.lines);
  EXPECT_TRUE(Recoveries().empty());
}

// The offer names the day of a recovery that is not today's.
TEST_F(SessionRecoveryTest, AnOlderRecoveryIsOfferedWithItsDate) {
  const std::filesystem::path left = Leave("recovery-1-a.tfr", Work(QString(), 10));
  std::filesystem::last_write_time(left, std::filesystem::last_write_time(left) - 48h);
  MainWindow& shown = StartLater();

  const QDateTime written = QFileInfo(QFile::decodeName(left.c_str())).lastModified();
  ASSERT_EQ(Lines(shown).size(), 1u);
  EXPECT_EQ(Lines(shown).front()->findChild<QLabel*>(QStringLiteral("recoveryLabel"))->text(),
            QString::fromUtf8("前回保存されなかった作業があります (%1, Untitled)")
                .arg(written.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
}

// The window was killed with unsaved work; the file was then opened, changed and saved again.
// Restoring the older work and saving it would silently replace that newer save.
TEST_F(SessionRecoveryTest, WorkOlderThanItsFilesLastSaveIsRestoredAndSavedOnlyWhenAsked) {
  using Answer = Desktop::Answer;
  const std::filesystem::path skin = folder / "skin.tfp";
  const Recovery work = Work(PathText(skin), 10);
  struct Case {
    const char* name;
    std::chrono::hours fileAge;  // how long before the recovery the file was saved; < 0: after
    std::vector<Answer> answers;
    bool restored;
    bool replaced;
  };
  const Case cases[] = {
      {"a file saved before the work was kept asks nothing", 1h, {}, true, true},
      {"newer file, not restored", -1h, {Answer::kNo}, false, false},
      {"newer file, restored, save declined", -1h, {Answer::kYes, Answer::kNo}, true, false},
      {"newer file, restored and saved over", -1h, {Answer::kYes, Answer::kYes}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoveRecoveries();
    const std::string newer = ExamplePaletteFile();
    WriteFileForTest(skin, newer);
    const std::filesystem::path left = Leave("recovery-1-a.tfr", work);
    std::filesystem::last_write_time(left, std::filesystem::last_write_time(skin) + c.fileAge);
    const QString fileTime = RecoveryTimeText(QFileInfo(PathText(skin)).lastModified());
    const QString keptTime = RecoveryTimeText(QFileInfo(PathText(left)).lastModified());
    MainWindow& shown = StartLater();
    laterDesktop->questionAnswers.assign(c.answers.begin(), c.answers.end());

    Lines(shown).front()->findChild<QPushButton*>(QStringLiteral("restoreRecoveryButton"))->click();
    ProcessEvents();
    shown.findChild<QAction*>(QStringLiteral("saveAction"))->trigger();

    ASSERT_EQ(laterDesktop->questions.size(), c.answers.size());
    if (!c.answers.empty()) {
      EXPECT_EQ(laterDesktop->questions[0].text,
                QString::fromUtf8("\"%1\" は %2 に保存されていて、この作業が記録された %3 "
                                  "より新しくなっています。この作業を復元しますか？ "
                                  "保存すると、新しいほうのファイルを置き換えます。")
                    .arg(PathText(skin), fileTime, keptTime));
    }
    if (c.answers.size() > 1) {
      EXPECT_EQ(laterDesktop->questions[1].text,
                QString::fromUtf8("\"%1\" は %2 に保存されていて、復元した作業が記録された %3 "
                                  "より新しくなっています。復元した作業で置き換えますか？")
                    .arg(PathText(skin), fileTime, keptTime));
    }
    EXPECT_EQ(shown.document().count(), c.restored ? 2 : 0);
    EXPECT_EQ(shown.findChild<QWidget*>(QStringLiteral("recoveryBar"))->isVisible(), !c.restored);
    EXPECT_EQ(ReadFileForTest(skin) == newer, !c.replaced);
    later.reset();
  }
}

// A damaged recovery is moved aside while the bar is built: offering it would fail at Restore.
// Locks of windows killed after their recovery went are removed, not left to pile up.
TEST_F(SessionRecoveryTest, OnlyWhatCanBeRestoredIsOfferedAndTheDamagedOneIsNamedOnce) {
  const std::filesystem::path good = Leave("recovery-1-a.tfr", Work(QString(), 10));
  const std::filesystem::path damaged = Folder() / "recovery-2-b.tfr";
  WriteFileForTest(damaged, "Tintfolio recovery 1\n");
  const std::filesystem::path staleLock = Folder() / "recovery-3-c.tfr.lock";
  WriteFileForTest(staleLock, "999999999\ntintfolio\n\n");
  MainWindow& shown = StartLater();

  ASSERT_EQ(Lines(shown).size(), 1u);
  EXPECT_EQ(Lines(shown).front()->findChild<QLabel*>(QStringLiteral("recoveryLabel"))->text(),
            Offer(good, "Untitled"));
  const std::filesystem::path aside = Folder() / "recovery-2-b.damaged";
  EXPECT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("statusMessage"))->text(),
            QString::fromUtf8("%1 の作業の記録は壊れているため復元できません。%2 "
                              "として残してあります。")
                .arg(RecoveryTimeText(QFileInfo(PathText(aside)).lastModified()), PathText(aside)));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "recovery-2-b.tfr.lock"));
  EXPECT_FALSE(std::filesystem::exists(staleLock));

  Lines(shown).front()->findChild<QPushButton*>(QStringLiteral("restoreRecoveryButton"))->click();
  ProcessEvents();
  EXPECT_TRUE(laterDesktop->errors.empty());
  EXPECT_EQ(shown.document().count(), 2);
  std::filesystem::remove(aside);
}

TEST_F(SessionRecoveryTest, DiscardRemovesTheWorkAndLeavesThePalette) {
  const std::filesystem::path left = Leave("recovery-1-a.tfr", Work(QString(), 10));
  MainWindow& shown = StartLater();

  Lines(shown).front()->findChild<QPushButton*>(QStringLiteral("discardRecoveryButton"))->click();
  ProcessEvents();

  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_EQ(shown.document().count(), 0);
  EXPECT_FALSE(shown.document().modified());
  EXPECT_FALSE(shown.findChild<QWidget*>(QStringLiteral("recoveryBar"))->isVisible());
}

TEST_F(SessionRecoveryTest, AStartAndCloseThatDidNotTouchItLeaveIt) {
  const std::filesystem::path left = Leave("recovery-1-a.tfr", Work(QString(), 10));
  StartLater().close();
  later.reset();

  EXPECT_TRUE(std::filesystem::exists(left));
  EXPECT_EQ(Lines(StartLater()).size(), 1u);
}

// The fixture's window runs on: what it keeps is its own, and no later window offers it.
TEST_F(SessionRecoveryTest, ChangesAreKeptSoonAndOnlyTheirWindowHoldsThem) {
  Trigger("addColorSetAction");
  const std::filesystem::path own = OwnRecovery(OwnPrefix());
  ASSERT_FALSE(own.empty());
  ASSERT_TRUE(QTest::qWaitFor([&own] { return std::filesystem::exists(own); }, kKeepWaitMs));
  EXPECT_EQ(RecoveryStore::Load(own).palette.lines.size(), 1u);

  EXPECT_TRUE(Lines(StartLater()).empty());
}

// The write waits while a drag is under way, so the drag's steps never wait for the disk.
TEST_F(SessionRecoveryTest, NothingIsWrittenDuringADrag) {
  const std::filesystem::path own = OwnRecovery(OwnPrefix());
  window->history().BeginDrag();
  Trigger("addColorSetAction");

  QTest::qWait(kKeepWaitMs);
  EXPECT_FALSE(std::filesystem::exists(own));

  window->history().EndDrag();
  EXPECT_TRUE(QTest::qWaitFor([&own] { return std::filesystem::exists(own); }, kKeepWaitMs));
}

TEST_F(SessionRecoveryTest, ALinkInTheRecoverysPlaceIsReplacedNotFollowed) {
  const std::filesystem::path own = OwnRecovery(OwnPrefix());
  WriteFileForTest(folder / "target", "kept");
  std::filesystem::create_symlink(folder / "target", own);
  Trigger("addColorSetAction");

  ASSERT_TRUE(QTest::qWaitFor([&own] { return !std::filesystem::is_symlink(own); }, kKeepWaitMs));
  EXPECT_EQ(ReadFileForTest(folder / "target"), "kept");
  EXPECT_EQ(RecoveryStore::Load(own).palette.lines.size(), 1u);
}

// A folder where the recovery should be: the window says so once, keeps working and repeats it
// in the question on closing.
TEST_F(SessionRecoveryTest, AnUnwritableRecoveryIsSaidOnceAndAgainOnClosing) {
  const std::filesystem::path own = OwnRecovery(OwnPrefix());
  std::filesystem::create_directories(own / "in the way");
  Trigger("addColorSetAction");
  QLabel* status = Find<QLabel>("statusMessage");

  ASSERT_TRUE(QTest::qWaitFor([status] { return !status->text().isEmpty(); }, kKeepWaitMs));
  EXPECT_TRUE(status->text().startsWith(QString::fromUtf8("作業の記録を保存できません: ")))
      << status->text().toStdString();
  status->clear();
  Trigger("addColorSetAction");
  QTest::qWait(kKeepWaitMs);
  EXPECT_TRUE(status->text().isEmpty()) << "said once";
  EXPECT_EQ(document().count(), 2);

  Trigger("exitAction");

  ASSERT_EQ(desktop->questions.size(), 1u);
  EXPECT_TRUE(desktop->questions[0].text.startsWith(QString::fromUtf8(kQuestion)));
  EXPECT_TRUE(
      desktop->questions[0].text.contains(QString::fromUtf8("作業の記録を保存できなかったため")))
      << desktop->questions[0].text.toStdString();
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tintfolio
