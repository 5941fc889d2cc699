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
#include <QTimer>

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
  enum class Behaviour { kPick, kCancel, kRefuse, kAnswerElsewhere, kVanish };

  Behaviour behaviour = Behaviour::kPick;
  QVariant color;
  QStringList parentWindows;
  QStringList tokens;

  QString introspect(const QString&) const override { return {}; }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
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
    if (behaviour == Behaviour::kVanish) {
      QTimer::singleShot(0, [bus]() mutable { bus.unregisterService(kPortalService); });
      return true;
    }
    QDBusMessage response = QDBusMessage::createSignal(
        handle, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
    const uint code = behaviour == Behaviour::kCancel ? 1 : 0;
    response << code << QVariantMap{{QStringLiteral("color"), color}};
    bus.send(response);
    return true;
  }

 private:
  static QString HandleFor(QString sender, const QString& token) {
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
  }
};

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
  }

  void TearDown() override {
    client_.reset();
    service_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    daemon_.terminate();
    daemon_.waitForFinished();
  }

  void StartPortal() {
    ASSERT_TRUE(service_->registerVirtualObject(kPortalPath, &portal));
    ASSERT_TRUE(service_->registerService(kPortalService));
  }

  std::optional<TColor> Pick() { return PickColorThroughPortal(*client_); }

  FakePortal portal;

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  std::unique_ptr<QDBusConnection> client_;
  std::unique_ptr<QDBusConnection> service_;
};

TEST_F(PortalColorPickerTest, PortalAnswersWithThePickedColor) {
  struct Case {
    const char* name;
    FakePortal::Behaviour behaviour;
    QVariant color;
    std::optional<TColor> picked;
  };
  const Case cases[] = {
      {"picked", FakePortal::Behaviour::kPick, QVariant::fromValue(PortalColor{1, 0.5, 0}),
       MakeColor(255, 128, 0)},
      {"channels outside 0..1 are limited", FakePortal::Behaviour::kPick,
       QVariant::fromValue(PortalColor{1.5, -0.2, 0.2}), MakeColor(255, 0, 51)},
      {"not a color", FakePortal::Behaviour::kPick, QVariant(QStringLiteral("red")), std::nullopt},
      {"cancelled", FakePortal::Behaviour::kCancel, QVariant::fromValue(PortalColor{1, 1, 1}),
       std::nullopt},
      {"no picker", FakePortal::Behaviour::kRefuse, {}, std::nullopt},
      {"answer on another request object", FakePortal::Behaviour::kAnswerElsewhere,
       QVariant::fromValue(PortalColor{1, 1, 1}), std::nullopt},
  };
  StartPortal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    portal.behaviour = c.behaviour;
    portal.color = c.color;
    EXPECT_EQ(Pick(), c.picked);
  }
  EXPECT_EQ(portal.parentWindows.size(), std::size(cases));
  EXPECT_EQ(portal.parentWindows.value(0), QString());
  EXPECT_FALSE(portal.tokens.value(0).isEmpty());
  EXPECT_NE(portal.tokens.value(0), portal.tokens.value(1));
}

TEST_F(PortalColorPickerTest, NoPortalOnTheBusGivesNothing) { EXPECT_EQ(Pick(), std::nullopt); }

TEST_F(PortalColorPickerTest, PortalThatGoesAwayWithoutAnsweringGivesNothing) {
  StartPortal();
  portal.behaviour = FakePortal::Behaviour::kVanish;
  EXPECT_EQ(Pick(), std::nullopt);
}

}  // namespace
}  // namespace tintfolio
