#pragma once

#include <array>
#include <vector>

#include "color/color_math.h"
#include "color/lightness.h"
#include "color/search_grid.h"

namespace tintfolio {

// The grid colours of one hue (at least 0) and their lightness levels under a perceptual model.
//
// At every such hue each channel of a grid colour grows with the value index j and falls or
// stays as the saturation index i grows, and so does every model's lightness: the colours of one
// level in a column are one run of values, and the run moves up the column as i grows.
class GridLightness {
 public:
  GridLightness(float h, LightnessModel model);

  // What a test of "level above k" compares: the lightness model's inner quantity (linear
  // luminance for CIE L*, OKLab's L before its toe) at which the level passes k.
  struct Threshold {
    int level;
    double inner;
  };
  Threshold ThresholdAbove(int level) const;

  Rgb ColorAt(int i, int j) const;

  // The grid colours of a level in scan order (saturation index, then value index), found by
  // walking the run of each column up from the run of the column before.
  std::vector<Rgb> ColorsOfLevel(int level) const;
  // UnitToLevel(Lightness(model, ColorAt(i, j))), bit for bit.
  int LevelAt(int i, int j) const;
  // The inner quantity of the grid colour (i, j), from tables and estimates whose error is known.
  double InnerEstimate(int i, int j) const;
  // LevelAt(i, j) > threshold.level, decided from the colour's InnerEstimate, and from LevelAt
  // itself only where the estimate lies too near the threshold.
  bool Above(int i, int j, double estimate, const Threshold& threshold) const;
  bool Above(int i, int j, const Threshold& threshold) const {
    return Above(i, j, InnerEstimate(i, j), threshold);
  }

 private:
  struct Tables;
  float ThirdChannel(int i, float v) const;

  LightnessModel model_;
  int sector_ = 0;
  float fraction_ = 0;
  // The model's weights in the order value, (1 - s) * value, third channel: for OKLab, each
  // channel's share of the three cone responses (and a fourth lane of 0).
  alignas(16) std::array<std::array<float, 4>, 3> lms_{};
  double luminance_[3] = {};
  const Tables& tables_;
};

}  // namespace tintfolio
