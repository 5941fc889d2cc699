#include "editor/model/recovery_file.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <cmath>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/file_io.h"

namespace tintfolio {
namespace {

Recovery Example() {
  Recovery recovery;
  recovery.fileName = QString::fromUtf8("/home/えかき/肌\nの色.tfp");
  recovery.params.surfaceHue = 123.456f;
  recovery.params.shadeSatOffset = -1e-40f;
  recovery.currentSlot = 4;
  recovery.palette.background = 0x102030;
  recovery.palette.schemeSlots[4].surfaceColor = 0x0000FF;
  recovery.palette.lines = {"0x00000000,0x00000000,0x00000000,0,0,0,0,0,0,0,0,0,a"};
  return recovery;
}

TEST(RecoveryFile, ReadsBackWhatItWrote) {
  const Recovery written = Example();
  const Recovery read = ReadRecovery(WriteRecovery(written));
  EXPECT_EQ(read.fileName, written.fileName);
  EXPECT_EQ(std::memcmp(&read.params, &written.params, sizeof(ToneParams)), 0) << "bit for bit";
  EXPECT_EQ(read.currentSlot, 4);
  EXPECT_EQ(read.palette, written.palette);
}

TEST(RecoveryFile, RefusesDamageWithTheDamagedPart) {
  const std::string good = WriteRecovery(Example());
  const std::size_t slotLine = good.find("\n4\n");
  struct Case {
    const char* name;
    std::string bytes;
    const char* part;
  };
  const Case cases[] = {
      {"empty", "", "header"},
      {"another header", "Tintfolio recovery 2\n" + good.substr(good.find('\n') + 1), "header"},
      {"slot out of range", std::string(good).replace(slotLine, 3, "\n6\n"), "slot"},
      {"slot not a number", std::string(good).replace(slotLine, 3, "\nx\n"), "slot"},
      {"cut inside the palette", good.substr(0, good.size() - 200), "palette"},
      {"cut before the parameters", good.substr(0, slotLine + 3), "parameters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      ReadRecovery(c.bytes);
      ADD_FAILURE() << "read a damaged recovery";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()),
                std::string("前回の作業の記録が壊れています (") + c.part + ")。");
    }
  }
}

class RecoveryStoreTest : public testing::Test {
 protected:
  RecoveryStoreTest() {
    QStandardPaths::setTestModeEnabled(true);
    store.Remove();
  }
  ~RecoveryStoreTest() override { store.Remove(); }

  RecoveryStore store;
};

TEST_F(RecoveryStoreTest, SavesLoadsAndRemoves) {
  EXPECT_FALSE(store.exists());
  store.Save(Example());
  ASSERT_TRUE(store.exists());
  EXPECT_EQ(RecoveryStore::Load(store.path()).fileName, Example().fileName);
  store.Remove();
  EXPECT_FALSE(store.exists());
}

TEST_F(RecoveryStoreTest, ADamagedRecoveryIsPutAsideNotLoadedHalf) {
  store.Save(Example());
  ReplaceFile(store.path(), "Tintfolio recovery 1\nname\n");
  EXPECT_THROW(RecoveryStore::Load(store.path()), Error);
  EXPECT_FALSE(store.exists()) << "not offered again";
  const std::filesystem::path aside =
      std::filesystem::path(store.path()).replace_extension(".damaged");
  EXPECT_TRUE(std::filesystem::exists(aside));
  std::filesystem::remove(aside);
}

// The organisation's name, which the program sets for its settings file, adds no folder; each
// window's recovery is named after its process.
TEST(RecoveryStorePlaceTest, TheDataFolderNamedAfterTheProgram) {
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName(QStringLiteral("Tintfolio"));
  QCoreApplication::setApplicationName(QStringLiteral("Tintfolio"));
  const std::filesystem::path path = RecoveryStore().path();
  QCoreApplication::setOrganizationName(QString());
  QCoreApplication::setApplicationName(QString());
  EXPECT_EQ(path.parent_path().string(),
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
                "/Tintfolio");
  EXPECT_TRUE(path.filename().string().starts_with(
      "recovery-" + std::to_string(QCoreApplication::applicationPid()) + "-"));
  EXPECT_EQ(path.extension(), ".tfr");
}

// Two stores in one folder: each holds its own, and what one holds the other does not take.
TEST_F(RecoveryStoreTest, ARunningStoreKeepsItsRecoveryToItself) {
  store.Save(Example());
  RecoveryStore other;
  EXPECT_NE(other.path(), store.path());
  for (const LeftRecovery& left : other.TakeLeftOnes()) EXPECT_NE(left.path, store.path());
}

}  // namespace
}  // namespace tintfolio
