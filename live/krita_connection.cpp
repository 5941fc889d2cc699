#include "live/krita_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/message_language.h"
#include "color/color_text.h"

namespace tintfolio {
namespace {

// An answer longer than this is no answer of the plug-in's: a palette of 100,000 named swatches
// stays far below it.
constexpr std::size_t kLongestAnswer = 64 << 20;

using Clock = std::chrono::steady_clock;

std::string NotRunningMessage() {
  return Localized(
      "Krita が起動していないか、Tintfolio のプラグインが動いていません "
      "(tintfolio-cli send --install-plugin krita で入れ、Krita を再起動してください)",
      "Krita is not running, or Tintfolio's plug-in is not running in it (install it with "
      "tintfolio-cli send --install-plugin krita, then restart Krita)");
}

std::string NoAnswerMessage() {
  return Localized(
      "Krita が " + std::to_string(kKritaAnswerTime.count() / 1000) + " 秒以内に応えませんでした",
      "Krita did not answer within " + std::to_string(kKritaAnswerTime.count() / 1000) +
          " seconds");
}

std::string FailedMessage() {
  return Localized("Krita が要求に応えられませんでした", "Krita could not do what was asked");
}

// The plug-in's word for what went wrong, as a message.
std::string RefusalMessage(std::string_view word, std::string_view request) {
  if (word == "no-view") {
    return Localized("Krita で絵が開かれていません", "Krita has no picture open");
  }
  if (word == "no-palette") {
    const std::string name = InQuotes(request.substr(request.find(' ') + 1));
    return Localized(
        "Krita にパレット " + name + " がありません (新しいパレットは Krita の再起動後に現れます)",
        "Krita holds no palette " + name +
            " (a palette sent while Krita runs appears after a restart)");
  }
  if (word == "not-understood") {
    return Localized(
        "Krita のプラグインがこの要求を知りません。tintfolio-cli send --install-plugin krita "
        "で入れ直し、Krita を再起動してください",
        "Krita's plug-in does not know this request: install it again with tintfolio-cli send "
        "--install-plugin krita and restart Krita");
  }
  return FailedMessage();
}

// The socket's folder must be the user's own and closed to others, so that no one else can put
// a socket there that would answer in Krita's place.
void RequirePrivateFolder(const std::filesystem::path& folder) {
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) throw KritaLinkError(NotRunningMessage());
  if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & 077) != 0) {
    const std::string full = InQuotes(folder.string());
    throw KritaLinkError(
        Localized("フォルダー " + full + " が利用者だけのものではないので、Krita とは話しません",
                  "Not talking to Krita: the folder " + full + " is not the user's alone"));
  }
}

class Connection {
 public:
  explicit Connection(const std::filesystem::path& socketPath)
      : descriptor_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = socketPath.string();
    if (descriptor_ < 0 || path.size() >= sizeof(address.sun_path)) {
      throw KritaLinkError(NotRunningMessage());
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
        errno != EINPROGRESS && errno != EAGAIN) {
      throw KritaLinkError(NotRunningMessage());
    }
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  void Send(std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
      WaitFor(POLLOUT, deadline);
      const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno != EAGAIN && errno != EINTR) throw KritaLinkError(NotRunningMessage());
      if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  // Everything until the plug-in closes the connection.
  std::string ReceiveAll(Clock::time_point deadline) {
    std::string received;
    char buffer[65536];
    while (true) {
      WaitFor(POLLIN, deadline);
      const ssize_t count = recv(descriptor_, buffer, sizeof(buffer), 0);
      if (count == 0) return received;
      if (count < 0 && errno != EAGAIN && errno != EINTR) throw KritaLinkError(NotRunningMessage());
      if (count > 0) received.append(buffer, static_cast<std::size_t>(count));
      if (received.size() > kLongestAnswer) throw KritaLinkError(FailedMessage());
    }
  }

 private:
  void WaitFor(short events, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{descriptor_, events, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
      throw KritaLinkError(NoAnswerMessage());
    }
  }

  int descriptor_;
};

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

TColor AnsweredColor(const std::string& text) {
  const std::optional<TColor> color = ParseColorText(text);
  if (!color) throw KritaLinkError(FailedMessage());
  return *color;
}

}  // namespace

std::filesystem::path KritaSocketPath() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || !std::filesystem::path(runtime).is_absolute()) {
    throw KritaLinkError(
        Localized("XDG_RUNTIME_DIR が設定されていないので、Krita のプラグインに届きません",
                  "XDG_RUNTIME_DIR is not set, so Krita's plug-in cannot be reached"));
  }
  return std::filesystem::path(runtime) / "tintfolio" / "krita.socket";
}

std::vector<std::string> AskKrita(const std::filesystem::path& socket, std::string_view request) {
  if (std::ranges::any_of(request, [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    throw KritaLinkError(Localized("Krita への要求に改行や制御文字は使えません",
                                   "A request to Krita holds no line break or control character"));
  }
  RequirePrivateFolder(socket.parent_path());
  const Clock::time_point deadline = Clock::now() + kKritaAnswerTime;
  Connection connection(socket);
  connection.Send(std::string(request) + '\n', deadline);
  std::vector<std::string> lines = SplitLines(connection.ReceiveAll(deadline));
  if (lines.empty()) throw KritaLinkError(FailedMessage());
  if (lines.front().starts_with("error ")) {
    throw KritaLinkError(RefusalMessage(std::string_view(lines.front()).substr(6), request));
  }
  if (lines.front() != "ok") throw KritaLinkError(FailedMessage());
  lines.erase(lines.begin());
  return lines;
}

TColor KritaForegroundColor(const std::filesystem::path& socket) {
  const std::vector<std::string> lines = AskKrita(socket, "get-color");
  if (lines.size() != 1) throw KritaLinkError(FailedMessage());
  return AnsweredColor(lines.front());
}

void SetKritaForegroundColor(const std::filesystem::path& socket, TColor color) {
  AskKrita(socket, "set-color " + HexColorText(color));
}

std::vector<KritaSwatch> KritaPalette(const std::filesystem::path& socket, std::string_view name) {
  std::vector<KritaSwatch> swatches;
  for (const std::string& line : AskKrita(socket, "palette " + std::string(name))) {
    const std::size_t space = line.find(' ');
    swatches.push_back({AnsweredColor(line.substr(0, space)),
                        space == std::string::npos ? std::string() : line.substr(space + 1)});
  }
  return swatches;
}

}  // namespace tintfolio
