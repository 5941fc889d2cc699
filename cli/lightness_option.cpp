#include "cli/lightness_option.h"

#include <string>

#include "base/message_language.h"

namespace tintfolio {
namespace {

const CLI::Validator kLightnessName(
    [](std::string& word) -> std::string {
      if (LightnessModelNamed(word)) return {};
      const std::string quoted = "'" + word + "'";
      return Localized(
          quoted + " は明るさの基準ではありません: classic, oklab, cielab のいずれかです",
          quoted + " is no lightness: write classic, oklab or cielab");
    },
    "classic|oklab|cielab", "LIGHTNESS");

}  // namespace

void AddLightnessOption(CLI::App& command, LightnessModel& model) {
  command
      .add_option_function<std::string>(
          "--lightness", [&model](const std::string& name) { model = *LightnessModelNamed(name); },
          Localized("色調が揃える明るさ: classic (輝度、既定)、oklab (OKLab の Lr)、"
                    "cielab (CIE L*)",
                    "the lightness the tones match: classic (luma, the default), oklab "
                    "(OKLab's Lr) or cielab (CIE L*)"))
      ->check(kLightnessName);
}

}  // namespace tintfolio
