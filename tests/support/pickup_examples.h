/*
 * A table of single-colour pickups: the parameters before, the colour and the tone it is picked
 * for, and the parameters after. The rows cover each tone's ordinary case and its limits: ratios
 * held to 1, hue differences that wrap, and saturation offsets with a lower bound but no upper
 * one. Expected luminances weigh red, green and blue by 0.3, 0.59 and 0.11.
 */
#pragma once

#include "color/color_math.h"
#include "color/tones.h"

// Colours picked as one tone and the parameters they must give, shared by the tests of the
// pickup itself and of the editor that applies it.
namespace tintfolio::pickup_examples {

// In a row, a field left out takes its default, not its value from `before`. So whatever `before`
// changes must be repeated in `after` unless the pickup replaces it.
struct PickupExample {
  const char* name;
  ToneParams before;
  // A shadow's ratio is this colour's luminance over the surface's: orange on the default surface
  // gives 0.496667 / 0.95 = 0.522807. A shade's is taken over the shadow's: red with surfaceY 0.8
  // and shadowYRatio 0.5 gives 0.3 / 0.4 = 0.75.
  TColor color;
  ToneIndex tone;
  // Rounded to about seven digits, so compare with a tolerance, as NearParams does.
  ToneParams after;
};

inline constexpr TColor kRed = MakeColor(255, 0, 0);
inline constexpr TColor kYellow = MakeColor(255, 255, 0);
// Hue 180, for the edge of wrapping: against a surface hue of 0 the offset stays 180, and against
// a shadow hue of 360 it is -180. Folding that 360 to 0 would turn the sign.
inline constexpr TColor kCyan = MakeColor(0, 255, 255);
inline constexpr TColor kMagenta = MakeColor(255, 0, 255);
inline constexpr TColor kWhite = MakeColor(255, 255, 255);
inline constexpr TColor kBlack = MakeColor(0, 0, 0);
// Saturation 0 reaches the lower bounds: 0 - 1 is stored as 0 for a shadow, and 0 - 1.5 as -1 for
// a shade.
inline constexpr TColor kMidGrey = GreyColor(128);
// Against surface hue 350, 20 - 350 = -330 wraps to +30; kRose against 10 is the mirror case, 330
// to -30.
inline constexpr TColor kOrange = MakeColor(255, 85, 0);  // hue 20
inline constexpr TColor kRose = MakeColor(255, 0, 85);    // hue 340
// Its value below 1 shows that the surface takes saturation times value: 1 * 128 / 255 = 0.50196.
inline constexpr TColor kBrown = MakeColor(128, 64, 0);   // hue 30, value 0.502

// The defaults: surfaceY 0.95, ratios 0.75, surface hue 0 and saturation 1, offsets 0.
inline constexpr PickupExample kPickupExamples[] = {
    {"surface pure red", {}, kRed, kSurface, {.surfaceY = 0.3f, .surfaceHue = 0, .surfaceSat = 1}},
    {"surface mid grey",
     {},
     kMidGrey,
     kSurface,
     {.surfaceY = 0.5019608f, .surfaceHue = 0, .surfaceSat = 0}},
    {"surface black", {}, kBlack, kSurface, {.surfaceY = 0, .surfaceHue = 0, .surfaceSat = 0}},
    {"surface yellow",
     {},
     kYellow,
     kSurface,
     {.surfaceY = 0.89f, .surfaceHue = 60, .surfaceSat = 1}},
    {"surface magenta",
     {},
     kMagenta,
     kSurface,
     {.surfaceY = 0.41f, .surfaceHue = 300, .surfaceSat = 1}},
    {"surface takes saturation times value",
     {},
     kBrown,
     kSurface,
     {.surfaceY = 0.2986667f, .surfaceHue = 30, .surfaceSat = 0.5019608f}},

    {"shadow hue 20 against surface 350 is +30",
     {.surfaceHue = 350},
     kOrange,
     kShadow,
     {.shadowYRatio = 0.5228070f, .surfaceHue = 350, .shadowHueOffset = 30}},
    {"shadow hue 340 against surface 10 is -30",
     {.surfaceHue = 10},
     kRose,
     kShadow,
     {.shadowYRatio = 0.3543860f, .surfaceHue = 10, .shadowHueOffset = -30}},
    {"shadow difference of exactly 180 stays",
     {},
     kCyan,
     kShadow,
     {.shadowYRatio = 0.7368421f, .shadowHueOffset = 180}},
    {"shadow difference of exactly -180 stays",
     {.surfaceHue = 180},
     kRed,
     kShadow,
     {.shadowYRatio = 0.3157895f, .surfaceHue = 180, .shadowHueOffset = -180}},
    {"shadow brighter than the surface gives ratio 1",
     {.surfaceY = 0.2f},
     kWhite,
     kShadow,
     {.surfaceY = 0.2f, .shadowYRatio = 1}},
    {"shadow black on a black surface gives ratio 1",
     {.surfaceY = 0},
     kBlack,
     kShadow,
     {.surfaceY = 0, .shadowYRatio = 1}},
    {"shadow less saturated than the surface gives offset 0",
     {},
     kMidGrey,
     kShadow,
     {.shadowYRatio = 0.5283798f}},
    {"shadow offset above 1 is stored",
     {.surfaceSat = -0.5f},
     kRed,
     kShadow,
     {.shadowYRatio = 0.3157895f, .surfaceSat = -0.5f, .shadowSatOffset = 1.5f}},

    {"shade ratio to the shadow's luminance",
     {.surfaceY = 0.8f, .shadowYRatio = 0.5f},
     kRed,
     kShade,
     {.surfaceY = 0.8f, .shadowYRatio = 0.5f, .shadeYRatio = 0.75f}},
    {"shade brighter than the shadow gives ratio 1",
     {.shadowYRatio = 0.25f},
     kWhite,
     kShade,
     {.shadowYRatio = 0.25f, .shadeYRatio = 1, .shadeSatOffset = -1}},
    {"shade black on a black shadow gives ratio 1",
     {.shadowYRatio = 0},
     kBlack,
     kShade,
     {.shadowYRatio = 0, .shadeYRatio = 1, .shadeSatOffset = -1}},
    {"shade saturation offset bounded below by -1",
     {.shadowSatOffset = 0.5f},
     kMidGrey,
     kShade,
     {.shadeYRatio = 0.7045063f, .shadowSatOffset = 0.5f, .shadeSatOffset = -1}},
    {"shade against shadow hue 300 + 90 taken as 30",
     {.surfaceHue = 300, .shadowHueOffset = 90},
     kRed,
     kShade,
     {.shadeYRatio = 0.4210526f, .surfaceHue = 300, .shadowHueOffset = 90, .shadeHueOffset = -30}},
    {"shade against a shadow hue of exactly 360 that stays 360",
     {.surfaceHue = 270, .shadowHueOffset = 90},
     kCyan,
     kShade,
     {.shadeYRatio = 0.9824561f, .surfaceHue = 270, .shadowHueOffset = 90, .shadeHueOffset = -180}},
    {"shade saturation offset has no upper limit",
     {.surfaceSat = 0.2f, .shadowSatOffset = -1},
     kRed,
     kShade,
     {.shadeYRatio = 0.4210526f,
      .surfaceSat = 0.2f,
      .shadowSatOffset = -1,
      .shadeSatOffset = 1.8f}},
};

}  // namespace tintfolio::pickup_examples
