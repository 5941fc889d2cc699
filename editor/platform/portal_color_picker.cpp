#include "editor/platform/portal_color_picker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tintfolio {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;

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

ScreenPick PickOf(uint response, const QVariantMap& results) {
  if (response == kResponseCancelled) return ScreenPick::Cancelled();
  if (response != kResponseSuccess) return ScreenPick::Failed();
  const std::optional<TColor> color = ColorOf(results);
  return color ? ScreenPick::Picked(*color) : ScreenPick::Failed();
}

}  // namespace

// One request to the portal's colour picker, from the call to the answer. It ends once, telling
// `done`, and then deletes itself; deleted before that, it tells nothing and closes the picker.
class PortalColorRequest : public QObject {
  Q_OBJECT

 public:
  PortalColorRequest(const QDBusConnection& bus, std::chrono::milliseconds patience,
                     ScreenPickDone done, QObject* parent)
      : QObject(parent),
        bus_(bus),
        token_(NextToken()),
        handle_(RequestPath(bus, token_)),
        done_(std::move(done)) {
    patience_.setSingleShot(true);
    patience_.setInterval(patience);
  }

  // A request abandoned while open takes the portal's picker off the screen with it.
  ~PortalColorRequest() override {
    if (done_ && listening_) Close();
    StopListening();
  }

  void Start() {
    if (!bus_.isConnected()) return Finish(ScreenPick::Failed());
    listening_ = bus_.connect(kPortalService, handle_, kRequestInterface,
                              QStringLiteral("Response"), this, SLOT(Respond(uint, QVariantMap)));
    if (!listening_) return Finish(ScreenPick::Failed());
    auto* portalGone = new QDBusServiceWatcher(kPortalService, bus_,
                                               QDBusServiceWatcher::WatchForUnregistration, this);
    connect(portalGone, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { Finish(ScreenPick::Failed()); });
    connect(&patience_, &QTimer::timeout, this, [this] {
      Close();
      Finish(ScreenPick::Failed());
    });
    patience_.start();
    auto* started = new QDBusPendingCallWatcher(bus_.asyncCall(PickColorCall(token_)), this);
    connect(started, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* reply) {
              // A portal that did not take the token might answer before we could listen: give up.
              const QDBusPendingReply<QDBusObjectPath> request = *reply;
              if (request.isError() || request.value().path() != handle_) {
                Finish(ScreenPick::Failed());
              }
            });
  }

 private Q_SLOTS:
  void Respond(uint response, const QVariantMap& results) { Finish(PickOf(response, results)); }

 private:
  // Asks the portal to take its picker off the screen; nothing waits for the reply.
  void Close() {
    bus_.send(QDBusMessage::createMethodCall(kPortalService, handle_, kRequestInterface,
                                             QStringLiteral("Close")));
  }

  void StopListening() {
    if (!listening_) return;
    listening_ = false;
    bus_.disconnect(kPortalService, handle_, kRequestInterface, QStringLiteral("Response"), this,
                    SLOT(Respond(uint, QVariantMap)));
  }

  void Finish(const ScreenPick& pick) {
    if (!done_) return;
    StopListening();
    patience_.stop();
    const ScreenPickDone done = std::exchange(done_, nullptr);
    deleteLater();
    done(pick);
  }

  QDBusConnection bus_;
  QString token_;
  QString handle_;
  ScreenPickDone done_;  // empty once the request has ended
  QTimer patience_;
  bool listening_ = false;
};

PortalColorPicker::PortalColorPicker(const QDBusConnection& bus, std::chrono::milliseconds patience)
    : bus_(bus), patience_(patience) {}

PortalColorPicker::~PortalColorPicker() = default;

void PortalColorPicker::Pick(ScreenPickDone done) {
  (new PortalColorRequest(bus_, patience_, std::move(done), &openRequests_))->Start();
}

}  // namespace tintfolio

#include "portal_color_picker.moc"
