#include "editor/platform/portal_color_picker.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>

namespace tintfolio {
namespace {

// The colour of a portal answer: a structure of three doubles.
struct PortalColor {
  double r = 0;
  double g = 0;
  double b = 0;
};

}  // namespace
}  // namespace tintfolio

Q_DECLARE_METATYPE(tintfolio::PortalColor)

namespace tintfolio {
namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalColor& color) {
  argument.beginStructure();
  argument << color.r << color.g << color.b;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalColor& color) {
  argument.beginStructure();
  argument >> color.r >> color.g >> color.b;
  argument.endStructure();
  return argument;
}

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A bus of our own: no service on it starts by itself, so no real portal can answer.
constexpr char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// The screenshot portal's colour picker, answering as a test tells it.
class FakePortal : public QDBusVirtualObject {
 public:
  enum class Behaviour { kAnswer, kRefuse, kAnswerElsewhere, kVanish, kKeepOpen };

  Behaviour behaviour = Behaviour::kAnswer;
  uint response = 0;  // 0 picked, 1 cancelled by the user, 2 ended otherwise
  QVariant color;
  QStringList parentWindows;
  QStringList tokens;
  QStringList requestsClosed;

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() == QLatin1String("org.freedesktop.portal.Request") &&
        message.member() == QLatin1String("Close")) {
      requestsClosed << message.path();
      QDBusConnection(connection).send(message.createReply());
      return true;
    }
    if (message.interface() != QLatin1String("org.freedesktop.portal.Screenshot") ||
        message.member() != QLatin1String("PickColor")) {
      return false;
    }
    QDBusConnection bus(connection);
    const QList<QVariant> arguments = message.arguments();
    parentWindows << arguments.value(0).toString();
    const QString token = qdbus_cast<QVariantMap>(arguments.value(1))
                              .value(QStringLiteral("handle_token"))
                              .toString();
    tokens << token;
    if (behaviour == Behaviour::kRefuse) {
      bus.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no picker")));
      return true;
    }
    const QString handle =
        HandleFor(message.service(),
                  behaviour == Behaviour::kAnswerElsewhere ? QStringLiteral("other") : token);
    bus.send(message.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
    switch (behaviour) {
      case Behaviour::kVanish:
        QTimer::singleShot(0, [bus]() mutable { bus.unregisterService(kPortalService); });
        return true;
      case Behaviour::kKeepOpen:
        openHandle_ = handle;
        bus_ = bus;
        return true;
      default:
        Answer(bus, handle, response, color);
        return true;
    }
  }

  // Answers the request kept open.
  void AnswerOpenRequest(uint code, const QVariant& picked) {
    Answer(bus_, openHandle_, code, picked);
  }

  QString openHandle() const { return openHandle_; }

 private:
  static QString HandleFor(QString sender, const QString& token) {
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
  }

  static void Answer(QDBusConnection& bus, const QString& handle, uint code,
                     const QVariant& picked) {
    QDBusMessage answer = QDBusMessage::createSignal(
        handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    QVariantMap results;
    if (picked.isValid()) results.insert(QStringLiteral("color"), picked);
    answer << code << results;
    bus.send(answer);
  }

  QDBusConnection bus_{QString()};
  QString openHandle_;
};

constexpr std::chrono::milliseconds kTestPatience{300};
constexpr int kLongerThanAnyAnswerMs = 5000;

// A private bus started for each test, a client connection to it and a place for the portal.
class PortalColorPickerTest : public testing::Test {
 protected:
  void SetUp() override {
    qDBusRegisterMetaType<PortalColor>();
    ASSERT_TRUE(dir_.isValid());
    QFile config(dir_.filePath(QStringLiteral("bus.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(kBusConfig);
    config.close();
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    ASSERT_TRUE(daemon_.waitForStarted());
    while (!daemon_.canReadLine()) ASSERT_TRUE(daemon_.waitForReadyRead());
    const QString address = QString::fromUtf8(daemon_.readLine()).trimmed();
    client_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "client"));
    service_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, "portal"));
    ASSERT_TRUE(client_->isConnected());
    ASSERT_TRUE(service_->isConnected());
    picker = std::make_unique<PortalColorPicker>(*client_, kTestPatience);
  }

  void TearDown() override {
    picker.reset();
    client_.reset();
    service_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    daemon_.terminate();
    daemon_.waitForFinished();
  }

  // The portal also serves the request objects below its path, to be asked to close them.
  void StartPortal() {
    ASSERT_TRUE(service_->registerVirtualObject(kPortalPath, &portal, QDBusConnection::SubPath));
    ASSERT_TRUE(service_->registerService(kPortalService));
  }

  // Starts a pick whose outcome lands in `outcome`.
  void StartPick(std::optional<ScreenPick>& outcome) {
    picker->Pick([&outcome](const ScreenPick& pick) {
      EXPECT_FALSE(outcome.has_value()) << "told twice";
      outcome = pick;
    });
  }

  std::optional<ScreenPick> PickAndWait() {
    std::optional<ScreenPick> outcome;
    StartPick(outcome);
    EXPECT_TRUE(
        QTest::qWaitFor([&outcome] { return outcome.has_value(); }, kLongerThanAnyAnswerMs));
    return outcome;
  }

  FakePortal portal;
  std::unique_ptr<PortalColorPicker> picker;

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  std::unique_ptr<QDBusConnection> client_;
  std::unique_ptr<QDBusConnection> service_;
};

TEST_F(PortalColorPickerTest, TheAnswerSaysPickedCancelledOrFailed) {
  const QVariant white = QVariant::fromValue(PortalColor{1, 1, 1});
  struct Case {
    const char* name;
    FakePortal::Behaviour behaviour;
    uint response;
    QVariant color;
    ScreenPick outcome;
  };
  const Case cases[] = {
      {"picked", FakePortal::Behaviour::kAnswer, 0, QVariant::fromValue(PortalColor{1, 0.5, 0}),
       ScreenPick::Picked(MakeColor(255, 128, 0))},
      {"channels outside 0..1 are limited", FakePortal::Behaviour::kAnswer, 0,
       QVariant::fromValue(PortalColor{1.5, -0.2, 0.2}), ScreenPick::Picked(MakeColor(255, 0, 51))},
      {"not a color", FakePortal::Behaviour::kAnswer, 0, QVariant(QStringLiteral("red")),
       ScreenPick::Failed()},
      {"no color at all", FakePortal::Behaviour::kAnswer, 0, {}, ScreenPick::Failed()},
      {"cancelled by the user", FakePortal::Behaviour::kAnswer, 1, white, ScreenPick::Cancelled()},
      {"ended otherwise", FakePortal::Behaviour::kAnswer, 2, white, ScreenPick::Failed()},
      {"an unknown response", FakePortal::Behaviour::kAnswer, 7, white, ScreenPick::Failed()},
      {"no picker", FakePortal::Behaviour::kRefuse, 0, {}, ScreenPick::Failed()},
      {"answer on another request object", FakePortal::Behaviour::kAnswerElsewhere, 0, white,
       ScreenPick::Failed()},
  };
  StartPortal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    portal.behaviour = c.behaviour;
    portal.response = c.response;
    portal.color = c.color;
    EXPECT_EQ(PickAndWait(), c.outcome);
  }
  EXPECT_EQ(portal.parentWindows.size(), std::size(cases));
  EXPECT_EQ(portal.parentWindows.value(0), QString());
  EXPECT_FALSE(portal.tokens.value(0).isEmpty());
  EXPECT_NE(portal.tokens.value(0), portal.tokens.value(1));
  EXPECT_TRUE(portal.requestsClosed.isEmpty());
}

TEST_F(PortalColorPickerTest, NoPortalOnTheBusFails) {
  EXPECT_EQ(PickAndWait(), ScreenPick::Failed());
}

TEST_F(PortalColorPickerTest, APortalThatGoesAwayWithoutAnsweringFails) {
  StartPortal();
  portal.behaviour = FakePortal::Behaviour::kVanish;
  EXPECT_EQ(PickAndWait(), ScreenPick::Failed());
}

// The caller's event loop runs on while the picker is open; the answer comes whenever it comes.
TEST_F(PortalColorPickerTest, AnOpenPickWaitsWithoutHoldingTheEventLoop) {
  StartPortal();
  portal.behaviour = FakePortal::Behaviour::kKeepOpen;
  std::optional<ScreenPick> outcome;
  bool timerRan = false;
  QTimer::singleShot(50, [&timerRan] { timerRan = true; });
  StartPick(outcome);
  EXPECT_FALSE(outcome.has_value());
  QTest::qWait(150);
  EXPECT_TRUE(timerRan);
  EXPECT_FALSE(outcome.has_value());
  ASSERT_FALSE(portal.openHandle().isEmpty());

  portal.AnswerOpenRequest(0, QVariant::fromValue(PortalColor{0, 0, 1}));
  EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }));
  EXPECT_EQ(outcome, ScreenPick::Picked(MakeColor(0, 0, 255)));
}

TEST_F(PortalColorPickerTest, APortalThatNeverAnswersFailsAfterThePatienceAndIsAskedToClose) {
  StartPortal();
  portal.behaviour = FakePortal::Behaviour::kKeepOpen;
  std::optional<ScreenPick> outcome;
  StartPick(outcome);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !portal.openHandle().isEmpty(); }));
  EXPECT_FALSE(outcome.has_value());
  EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, kLongerThanAnyAnswerMs));
  EXPECT_EQ(outcome, ScreenPick::Failed());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !portal.requestsClosed.isEmpty(); }));
  EXPECT_EQ(portal.requestsClosed, QStringList{portal.openHandle()});

  // A late answer to the abandoned request is not taken; the next pick is.
  portal.AnswerOpenRequest(0, QVariant::fromValue(PortalColor{1, 1, 1}));
  portal.behaviour = FakePortal::Behaviour::kAnswer;
  portal.color = QVariant::fromValue(PortalColor{0, 1, 0});
  EXPECT_EQ(PickAndWait(), ScreenPick::Picked(MakeColor(0, 255, 0)));
}

TEST_F(PortalColorPickerTest, APickerDeletedWhileOpenTellsNothingAndClosesThePortalsPicker) {
  StartPortal();
  portal.behaviour = FakePortal::Behaviour::kKeepOpen;
  std::optional<ScreenPick> outcome;
  StartPick(outcome);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !portal.openHandle().isEmpty(); }));
  picker.reset();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !portal.requestsClosed.isEmpty(); }));
  EXPECT_EQ(portal.requestsClosed, QStringList{portal.openHandle()});
  portal.AnswerOpenRequest(0, QVariant::fromValue(PortalColor{1, 1, 1}));
  QTest::qWait(2 * kTestPatience.count());
  EXPECT_FALSE(outcome.has_value());
}

}  // namespace
}  // namespace tintfolio
