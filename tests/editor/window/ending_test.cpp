#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <vector>

#include "editor/model/recovery_file.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

// The editor told to end by the system keeps its unsaved work before it goes.
TEST(EndingBySignalTest, TheUnsavedWorkIsKept) {
  const struct {
    const char* name;
    int signal;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder data;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(data.path()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(TINTFOLIO_ENDING_CHILD), {});
    ASSERT_TRUE(child.waitForStarted());
    while (!child.canReadLine()) ASSERT_TRUE(child.waitForReadyRead(20000));
    ASSERT_EQ(child.readLine().trimmed(), "ready");

    ::kill(static_cast<pid_t>(child.processId()), c.signal);

    ASSERT_TRUE(child.waitForFinished(20000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(data / "Tintfolio")) {
      if (entry.path().extension() == ".tfr") kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(RecoveryStore::Load(kept.front()).palette.lines.size(), 1u);
  }
}

}  // namespace
}  // namespace tintfolio
