#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "color/color_math.h"

namespace tintfolio {

// The quantity whose 0..255 level a tone's colour must match. kClassic is the luminance of the
// encoded channels, which rates saturated colours unevenly; the other two follow how light a
// colour looks: OKLab's lightness with its toe (Lr), and CIE L* (D65) divided by 100.
enum class LightnessModel { kClassic, kOkLab, kCieLab };

inline constexpr std::array<LightnessModel, 3> kLightnessModels = {
    LightnessModel::kClassic, LightnessModel::kOkLab, LightnessModel::kCieLab};

// "classic", "oklab", "cielab": the model's name in files and on the command line.
std::string_view LightnessModelName(LightnessModel model);
std::optional<LightnessModel> LightnessModelNamed(std::string_view name);

// The sRGB transfer function: an encoded channel (0..1) in linear light.
double LinearFromEncoded(double channel);

// The weights of linear-light luminance (D65), on which CIE L* is built.
inline constexpr double kLinearLuminanceWeights[3] = {0.2126, 0.7152, 0.0722};

// The lightness of linear-light channels in 0..1, unrounded, for the two perceptual models.
double OkLabToeLightness(double r, double g, double b);
double CieLightness(double r, double g, double b);

// The inner quantity that gives a lightness, the inverse of the last step of each: OKLab's L
// before the toe, and the linear-light luminance before CIE's function.
double OkLabLBeforeToe(double lightness);
double LinearLuminanceOf(double lightness);

// The grey that looks as light as `lightness` does in the model: for the classic model the grey
// of its level, for the others the grey whose lightness lies nearest.
TColor GreyOfLightness(LightnessModel model, double lightness);

// The model's lightness of encoded channels, unrounded; UnitToLevel of it is the colour's level.
double Lightness(LightnessModel model, Rgb color);
// The same for a colour of 0..255 levels, each taken as level / 255.
double Lightness(LightnessModel model, TColor color);

}  // namespace tintfolio
