#include "editor/platform/portal_color_picker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QObject>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace tintfolio {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kResponseSuccess = 0;

// The portal names the request object after the caller's unique name and the token it was given,
// so the answer can be listened for before the request is made.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString NextToken() {
  static int requests = 0;
  return QStringLiteral("tintfolio%1").arg(++requests);
}

// No parent window: the picker covers the whole screen anyway.
QDBusMessage PickColorCall(const QString& token) {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                     kScreenshotInterface, "PickColor");
  call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
  return call;
}

std::optional<int> Level(double channel) {
  if (!std::isfinite(channel)) return std::nullopt;
  return UnitToLevel(std::clamp(channel, 0.0, 1.0));
}

// The picked colour of a successful answer: three channels 0..1 as a structure of doubles.
std::optional<TColor> ColorOf(const QVariantMap& results) {
  const QVariant color = results.value(QStringLiteral("color"));
  if (!color.canConvert<QDBusArgument>()) return std::nullopt;
  const QDBusArgument argument = color.value<QDBusArgument>();
  if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
  double r = 0;
  double g = 0;
  double b = 0;
  argument.beginStructure();
  argument >> r >> g >> b;
  argument.endStructure();
  const std::optional<int> red = Level(r);
  const std::optional<int> green = Level(g);
  const std::optional<int> blue = Level(b);
  if (!red || !green || !blue) return std::nullopt;
  return MakeColor(*red, *green, *blue);
}

}  // namespace

// One request to the portal's colour picker and the wait for its answer.
class PortalColorRequest : public QObject {
  Q_OBJECT

 public:
  explicit PortalColorRequest(const QDBusConnection& bus) : bus_(bus) {}

  std::optional<TColor> Run() {
    if (!bus_.isConnected()) return std::nullopt;
    const QString token = NextToken();
    const QString handle = RequestPath(bus_, token);
    if (!bus_.connect(kPortalService, handle, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(Respond(uint, QVariantMap)))) {
      return std::nullopt;
    }
    QDBusServiceWatcher portalGone(kPortalService, bus_,
                                   QDBusServiceWatcher::WatchForUnregistration);
    connect(&portalGone, &QDBusServiceWatcher::serviceUnregistered, &wait_, &QEventLoop::quit);

    QDBusPendingCallWatcher started(bus_.asyncCall(PickColorCall(token)));
    connect(&started, &QDBusPendingCallWatcher::finished, this,
            [this, &handle](QDBusPendingCallWatcher* reply) {
              // A portal that did not take the token might answer before we could listen: give up.
              const QDBusPendingReply<QDBusObjectPath> request = *reply;
              if (request.isError() || request.value().path() != handle) wait_.quit();
            });
    wait_.exec(QEventLoop::ExcludeUserInputEvents);

    bus_.disconnect(kPortalService, handle, kRequestInterface, QStringLiteral("Response"), this,
                    SLOT(Respond(uint, QVariantMap)));
    return color_;
  }

 private Q_SLOTS:
  void Respond(uint response, const QVariantMap& results) {
    if (response == kResponseSuccess) color_ = ColorOf(results);
    wait_.quit();
  }

 private:
  QDBusConnection bus_;
  QEventLoop wait_;
  std::optional<TColor> color_;
};

std::optional<TColor> PickColorThroughPortal(const QDBusConnection& bus) {
  PortalColorRequest request(bus);
  return request.Run();
}

}  // namespace tintfolio

#include "portal_color_picker.moc"
