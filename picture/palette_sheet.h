#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "color/color_math.h"
#include "picture/color_vision.h"
#include "picture/shading_masks.h"

namespace tintfolio {

// What each cell of a palette sheet shows, and how the cells are laid out.
struct SheetOptions {
  QImage shading;  // the picture the colour sets are painted on; null for the sphere
  QImage lineArt;  // drawn over each cell; may be null
  ShadingThresholds thresholds;
  bool soft = true;     // soft steps between the tones, as with the gradient option
  bool inColor = true;  // false: each tone as the grey of its luminance
  ColorVision vision = ColorVision::kNormal;
  int columns = 8;  // at most this many cells in a row
  int cell = 160;   // the side of each cell's picture
};

inline constexpr std::size_t kLargestSheetColorSets = 10'000;
inline constexpr std::int64_t kLargestSheetBytes = std::int64_t{256} << 20;

// Where a sheet's cells lie: the picture of cell `index` has its top left corner at
// CellOrigin(index) and the set's name is written in the band below it.
struct SheetLayout {
  SheetLayout(std::size_t count, const SheetOptions& options);
  QPoint CellOrigin(std::size_t index) const;
  QSize SheetSize() const;
  QRect NameBand(std::size_t index) const;

  int columns;
  int rows;
  int cell;
  int nameHeight;
};

// Every colour set of the list painted on the picture (or the sphere) in its derived tones,
// over the background, its name under it. Raises ListLineError for a line that does not parse
// and FormatLimitError for an empty list, more than kLargestSheetColorSets sets or a sheet
// above kLargestSheetBytes; messages are in the message language.
QImage PaintPaletteSheet(const std::vector<std::string>& colorSetLines, TColor background,
                         const SheetOptions& options);

// PaintPaletteSheet written to `path` as PNG, replacing the file in one step. Raises what
// PaintPaletteSheet and ReplaceFile raise; on any failure the file is left as it was.
void SavePaletteSheet(const std::filesystem::path& path,
                      const std::vector<std::string>& colorSetLines, TColor background,
                      const SheetOptions& options);

}  // namespace tintfolio
