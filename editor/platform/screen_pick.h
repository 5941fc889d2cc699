#pragma once

#include <functional>

#include "color/color_math.h"

namespace tintfolio {

// How asking the user for a colour on the screen ended.
struct ScreenPick {
  enum class Outcome {
    kPicked,     // `color` holds the colour taken
    kCancelled,  // the user changed their mind: nothing to say, nothing to change
    kFailed,     // the screen could not be read, or the desktop's picker failed or went away
  };

  static ScreenPick Picked(TColor color) { return {Outcome::kPicked, color}; }
  static ScreenPick Cancelled() { return {Outcome::kCancelled, 0}; }
  static ScreenPick Failed() { return {Outcome::kFailed, 0}; }

  friend bool operator==(const ScreenPick&, const ScreenPick&) = default;

  Outcome outcome = Outcome::kFailed;
  TColor color = 0;
};

// Told once how a screen pick ended.
using ScreenPickDone = std::function<void(const ScreenPick&)>;

}  // namespace tintfolio
