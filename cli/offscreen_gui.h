#pragma once

#include <QGuiApplication>
#include <array>
#include <memory>

namespace tintfolio {

// What painting pictures needs of Qt without a display: fonts need a platform, and the
// offscreen one serves. Only Qt's critical messages reach standard error meanwhile (such as a
// missing runtime folder, which the offscreen platform never uses, is not for the user).
class OffscreenGui {
 public:
  OffscreenGui();

 private:
  int argc_ = 1;
  std::array<char*, 2> argv_{const_cast<char*>("tintfolio-cli"), nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

}  // namespace tintfolio
