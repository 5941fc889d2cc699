/*
 * Stands in for the plug-in's end of a Unix socket. The constructor binds and listens before it
 * starts the thread, so a client can connect as soon as the object exists. The thread serves one
 * connection at a time until the destructor writes to a pipe that it polls beside the socket.
 */
#include "tests/support/fake_krita_plugin.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace tintfolio {

FakeKritaPlugin::FakeKritaPlugin(const std::filesystem::path& runtimeFolder, std::string answer)
    : listener_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)), answer_(std::move(answer)) {
  const std::filesystem::path folder = runtimeFolder / "tintfolio";
  std::filesystem::create_directories(folder);
  chmod(folder.c_str(), 0700);
  const std::string path = (folder / "krita.socket").string();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  // bind fails when the socket's file already exists.
  unlink(path.c_str());
  if (listener_ < 0 || pipe(stopper_) != 0 ||
      bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(listener_, 8) != 0) {
    throw std::runtime_error("the fake plug-in cannot listen at " + path);
  }
  thread_ = std::thread([this] { Serve(); });
}

FakeKritaPlugin::~FakeKritaPlugin() {
  // Nothing reads this byte, so the pipe stays readable: it ends the wait on an unanswered client
  // and then the main loop's poll as well.
  const char stop = 0;
  (void)!write(stopper_[1], &stop, 1);
  // The thread uses these descriptors, so it must end before they are closed.
  thread_.join();
  close(listener_);
  close(stopper_[0]);
  close(stopper_[1]);
}

void FakeKritaPlugin::Serve() {
  while (true) {
    pollfd ready[2] = {{listener_, POLLIN, 0}, {stopper_[0], POLLIN, 0}};
    poll(ready, 2, -1);
    if (ready[1].revents != 0) return;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    std::string request;
    char c = 0;
    while (read(connection, &c, 1) == 1 && c != '\n') request += c;
    // Stored before the answer goes out, so a client that has its answer finds its request
    // recorded.
    requests_.push_back(request);
    if (answer_.empty()) {
      // A hung Krita: the connection stays open, unanswered, until the client gives up.
      pollfd closed[2] = {{connection, POLLRDHUP, 0}, {stopper_[0], POLLIN, 0}};
      poll(closed, 2, -1);
    } else {
      (void)!write(connection, answer_.data(), answer_.size());
    }
    close(connection);
  }
}

}  // namespace tintfolio
