// Builds a palette from arbitrary bytes and writes it as every file type: no writer may crash or
// misbehave, whatever the colours, parameters and names, and the native file must read back as
// the palette it was written from. Readers of the other types, as they come, belong here too.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/errors.h"
#include "color/tone_parameters.h"
#include "export/file_types.h"
#include "palette/color_set_line.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

constexpr int kMostLines = 64;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Any bit pattern but an infinity or NaN, which no palette file holds.
float FiniteParameter(FuzzedDataProvider& data) {
  const float value = std::bit_cast<float>(data.ConsumeIntegral<std::uint32_t>());
  return std::isfinite(value) ? value : 0.0f;
}

ToneParams Parameters(FuzzedDataProvider& data) {
  ToneParams p;
  for (const ToneParameterSpec& spec : kToneParameters) p.*spec.field = FiniteParameter(data);
  return p;
}

// A line as a palette list can hold one: any bytes but the line breaks and NUL that would end
// it in a file. Mostly a colour set with an arbitrary name, sometimes raw text.
std::string ListLine(FuzzedDataProvider& data) {
  std::string text = data.ConsumeRandomLengthString(300);
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
  if (data.ConsumeBool()) return text;
  return FormatColorSet({data.ConsumeIntegral<TColor>(), data.ConsumeIntegral<TColor>(),
                         data.ConsumeIntegral<TColor>(), Parameters(data), text});
}

PaletteFile Palette(FuzzedDataProvider& data) {
  PaletteFile palette;
  palette.background = data.ConsumeIntegral<TColor>() & 0xFFFFFF;
  for (SchemeSlot& slot : palette.schemeSlots) {
    slot = {data.ConsumeIntegral<TColor>(), data.ConsumeIntegral<TColor>(),
            data.ConsumeIntegral<TColor>(), Parameters(data)};
  }
  const int lines = data.ConsumeIntegralInRange(0, kMostLines);
  for (int i = 0; i < lines && data.remaining_bytes() > 0; ++i) {
    palette.lines.push_back(ListLine(data));
  }
  return palette;
}

// The export types: every list line parses, or the first one that does not is the one named.
void CheckExports(const PaletteFile& palette) {
  SwatchSequence swatches;
  try {
    swatches = BuildSwatchSequence(palette.lines);
  } catch (const ListLineError& error) {
    Require(error.index() < palette.lines.size());
    for (std::size_t i = 0; i < error.index(); ++i) ParseColorSet(palette.lines[i]);
    return;
  }
  Require(swatches.size() == 3 * palette.lines.size());
  for (const FileType& type : SaveFileTypes()) {
    if (type.writer != nullptr) type.writer(swatches, "fuzz");
  }
}

// A slot's numbers as text, so that comparing them compares every bit.
std::string SlotNumbers(const SchemeSlot& slot) {
  return FormatColorSet({slot.surfaceColor, slot.shadowColor, slot.shadeColor, slot.params, ""});
}

// The native file reads back with the same background and slots, bit for bit, and writes again
// as the same bytes, list lines included.
void CheckNativeFile(const PaletteFile& palette) {
  const std::string bytes = WritePaletteFile(palette);
  const PaletteFile back = ReadPaletteFile(bytes);
  Require(back.background == palette.background);
  for (std::size_t i = 0; i < palette.schemeSlots.size(); ++i) {
    Require(SlotNumbers(back.schemeSlots[i]) == SlotNumbers(palette.schemeSlots[i]));
  }
  Require(WritePaletteFile(back) == bytes);
}

}  // namespace
}  // namespace tintfolio

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const tintfolio::PaletteFile palette = tintfolio::Palette(provider);
  tintfolio::CheckExports(palette);
  tintfolio::CheckNativeFile(palette);
  return 0;
}
