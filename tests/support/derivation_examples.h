#pragma once

#include <array>

#include "color/color_math.h"
#include "color/tones.h"

// The tones two sets of nine numbers derive, worked by hand from the derivation's rules: shared by
// the tests of the derivation itself and of the editor that shows its tones.
namespace tintfolio::derivation_examples {

struct ExpectedTone {
  float y, h, s;
  TColor color;
  // The level of the luminance, as the tone's luminance swatch shows it.
  int grey;
};

struct DerivationExample {
  const char* name;
  ToneParams params;
  std::array<ExpectedTone, 3> tones;  // surface, shadow, shade
};

inline constexpr DerivationExample kDerivationExamples[] = {
    {"defaults",
     ToneParams{},
     {{{0.95f, 0, 1, 0xEDEDFC, 242},
       {0.95f * 0.75f, 0, 1, 0x9696FF, 182},
       {0.95f * 0.75f * 0.75f, 0, 1, 0x5656FC, 136}}}},
    {"wrapped hues and an unbounded saturation",
     {0.85f, 0.7f, 0.8f, 350, 20, -30, 0.9f, 0.3f, -0.5f},
     {{{0.85f, 350, 0.9f, MakeColor(255, 199, 208), 217},
       {0.595f, 10, 1.2f, MakeColor(255, 113, 84), 152},
       {0.476f, 340, 0.7f, MakeColor(245, 59, 121), 121}}}},
};

}  // namespace tintfolio::derivation_examples
