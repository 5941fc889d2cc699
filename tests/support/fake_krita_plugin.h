#pragma once

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace tintfolio {

// Listens where Tintfolio's plug-in in Krita listens, under `runtimeFolder` (the test's
// XDG_RUNTIME_DIR), and answers each connection's request line with `answer` (nothing at all
// when it is empty, to stand for a Krita that hangs), then closes it. It keeps the requests it
// received, in order.
class FakeKritaPlugin {
 public:
  FakeKritaPlugin(const std::filesystem::path& runtimeFolder, std::string answer);
  ~FakeKritaPlugin();
  FakeKritaPlugin(const FakeKritaPlugin&) = delete;
  FakeKritaPlugin& operator=(const FakeKritaPlugin&) = delete;

  // The requests received so far; call it once the client is done.
  std::vector<std::string> Requests() const { return requests_; }

 private:
  void Serve();

  int listener_;
  int stopper_[2];
  std::string answer_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace tintfolio
