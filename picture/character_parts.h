#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "color/color_math.h"
#include "palette/color_set_line.h"

namespace tintfolio {

inline constexpr std::size_t kMostCharacterParts = 64;
inline constexpr std::uint8_t kNoPart = 0xFF;

// One part of a character: a region its flats picture fills with one flat colour.
struct CharacterPart {
  TColor flat;
  std::int64_t pixels = 0;  // how many pixels go to the part, edge pixels included
};

// The parts of a flats picture and which part each pixel goes to.
struct CharacterParts {
  QSize size;
  std::vector<CharacterPart> parts;  // in the order their colours first appear, row by row
  std::vector<std::uint8_t> partOf;  // per pixel (y * width + x): the part's index, or kNoPart
};

// The parts of a flats picture. A part is an opaque colour with at least one pixel whose four
// neighbours share it: a flat fill has such pixels, while the blends a smoothed export puts
// along the edges between fills and around them form lines one or two pixels wide and have
// none. Every other pixel that is not wholly transparent is an edge pixel and goes to the part
// whose colour lies nearest its own (taken without its alpha) in OKLab, among the parts within
// two pixels of it, or among all parts when none is that near. Wholly transparent pixels go to
// no part. Raises FormatLimitError for a picture without parts or with more than
// kMostCharacterParts; messages are in the message language.
CharacterParts FindCharacterParts(const QImage& flats);

// The index of the colour set each part is painted with, for a list of `sets`: the first set
// whose parts name the part's flat colour, or else the set whose surface colour lies nearest
// the flat colour in OKLab (the first of equally near ones). So a part whose set was deleted
// goes to the nearest set left. `sets` must not be empty.
std::vector<std::size_t> SetsOfParts(const std::vector<CharacterPart>& parts,
                                     const std::vector<ColorSet>& sets);

}  // namespace tintfolio
