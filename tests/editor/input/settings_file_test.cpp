#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace tintfolio {
namespace {

// The program in a settings folder of its own and a Japanese locale: its help comes in English
// only when the settings it found say so.
class SettingsFileTest : public testing::Test {
 protected:
  QString Help() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
      environment.remove(QString::fromLatin1(variable));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTFOLIO_EDITOR_PROGRAM), {QStringLiteral("--help")});
    EXPECT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0);
    return QString::fromUtf8(program.readAllStandardOutput());
  }

  void Write(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  const QTemporaryDir config;
  const QString unnamed = config.path() + QStringLiteral("/Unknown Organization/Tintfolio.conf");
  const QString named = config.path() + QStringLiteral("/Tintfolio/Tintfolio.conf");
};

TEST_F(SettingsFileTest, TheFileOfEarlierVersionsMovesOnce) {
  const QByteArray english = "[interface]\nlanguage=en\n";
  Write(unnamed, english);

  EXPECT_TRUE(Help().contains(QStringLiteral("Usage: tintfolio")));
  EXPECT_EQ(Read(named), english);
  EXPECT_FALSE(QFileInfo::exists(unnamed));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(unnamed).absolutePath())) << "the empty folder stays";

  // Another program without an organisation writes there again: the settings in the named
  // place are the user's and stay, and so does the other file.
  const QByteArray japanese = "[interface]\nlanguage=ja\n";
  Write(unnamed, japanese);
  EXPECT_TRUE(Help().contains(QStringLiteral("Usage: tintfolio")));
  EXPECT_EQ(Read(named), english);
  EXPECT_EQ(Read(unnamed), japanese);
}

}  // namespace
}  // namespace tintfolio
