#pragma once

#include <QImage>
#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "color/color_math.h"
#include "palette/color_set_line.h"
#include "picture/character_parts.h"
#include "picture/color_vision.h"
#include "picture/preview_composition.h"
#include "picture/shading_masks.h"

namespace tintfolio {

// The most pixels a character may have: what it is composed through takes about 30 bytes a
// pixel, 256 MiB at this size (4096 × 2048, or about 2900 × 2900).
inline constexpr std::int64_t kMostCharacterPixels = std::int64_t{4096} * 2048;

// What a character is drawn from, all of one size: the flats (each part filled with one flat
// colour, transparent outside), the shading picture (grey; may be null) and the line art (may be
// null).
struct CharacterPictures {
  QImage flats;
  QImage shading;
  QImage lineArt;
};

// Raises FormatLimitError when the flats have more than kMostCharacterPixels or the shading
// picture or the line art is of another size than the flats; messages are in the message
// language.
void CheckCharacterPictures(const CharacterPictures& pictures);

// The pictures read from their files (empty paths for the optional two) and checked. Raises what
// ReadPicture and CheckCharacterPictures raise.
CharacterPictures ReadCharacterPictures(const std::filesystem::path& flats,
                                        const std::filesystem::path& shading,
                                        const std::filesystem::path& lineArt);

// How the character is painted: the tone steps of the preview, and the view it is seen in.
struct CharacterOptions {
  ShadingThresholds thresholds;
  bool soft = true;     // soft steps between the tones, as with the gradient option
  bool inColor = true;  // false: each tone as the grey as light as it (the value view)
  ColorVision vision = ColorVision::kNormal;
};

// A character made ready for painting, once for every composition: its parts, the weights of
// the tones at every pixel and, per part, the rows it covers and its line art. The weights are
// the preview's, of a shading picture whose grey is the character's shading (laid over white, so
// that where the shading is bare the part is lit) and whose alpha is the flats': the shadow and
// the surface lie where the grey passes the thresholds, and the shade covers the part.
class CharacterComposer {
 public:
  CharacterComposer(const CharacterPictures& pictures, ShadingThresholds thresholds, bool soft);

  const CharacterParts& parts() const { return parts_; }
  QSize size() const { return parts_.size; }

  // Composes the whole character into `picture` (reused between calls, 32-bit RGB): every part
  // in its tones (surface, shadow, shade; one entry per part) over the background, the line art
  // over it, the whole as seen with `vision`.
  void Compose(const std::vector<std::array<TColor, 3>>& tonesOfParts, TColor background,
               ColorVision vision, QImage& picture) const;
  // Composes only the pixels of one part into a picture Compose made, as Compose would.
  void ComposePart(std::size_t part, const std::array<TColor, 3>& tones, TColor background,
                   ColorVision vision, QImage& picture) const;

 private:
  // Pixels [begin, end) of row y.
  struct Span {
    int y;
    int begin;
    int end;
  };

  CharacterParts parts_;
  ComposableMasks masks_;
  std::vector<std::vector<Span>> spans_;      // per part
  std::vector<std::vector<InkPixel>> inkOf_;  // per part
  std::vector<InkPixel> inkOutside_;          // line art where no part is
};

// The tones each part is painted in: those of its set (SetsOfParts) as the preview paints them.
std::vector<std::array<TColor, 3>> TonesOfParts(const std::vector<CharacterPart>& parts,
                                                const std::vector<ColorSet>& sets, bool inColor);

// The character painted with the colour sets of a palette list, each part in its set's tones.
// Raises FormatLimitError for an empty list.
QImage PaintCharacter(const CharacterComposer& composer, const std::vector<ColorSet>& sets,
                      TColor background, const CharacterOptions& options);

}  // namespace tintfolio
