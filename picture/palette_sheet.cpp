/*
 * Paints a list of color set lines as a grid of previews on one picture, and can hand that picture
 * to the PNG writer. The count is checked before the layout is made, and the layout's size before
 * any pixels are allocated. The masks are then built once, and each line in turn is parsed,
 * composed into a shared cell picture, drawn at its place and named below it. The layout alone
 * decides positions, so cells and names stay aligned.
 */
#include "picture/palette_sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <limits>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/message_language.h"
#include "color/tones.h"
#include "palette/color_set_line.h"
#include "picture/png_file.h"
#include "picture/preview_composition.h"

namespace tintfolio {
namespace {

constexpr int kMargin = 8;
constexpr int kGap = 8;
constexpr int kBytesPerPixel = 4;

// The names' type grows with the cell, within what stays legible and fits a name under it.
int NamePixelSize(int cell) { return std::clamp(cell / 11, 11, 18); }

void CheckCount(std::size_t count) {
  if (count == 0) {
    throw FormatLimitError(
        Localized("パレットにカラーセットがありません", "The palette holds no color sets"));
  }
  if (count > kLargestSheetColorSets) {
    const std::string n = std::to_string(count);
    throw FormatLimitError(Localized(
        "パレットのカラーセットが " + n + " 個あります。シートにできるのは 10,000 個までです",
        "The palette holds " + n + " color sets; a sheet holds at most 10,000"));
  }
}

// The limit is on pixels in memory, not on the PNG. With the default 8 columns and 160-pixel cells
// a sheet is 1352 wide and each row takes 190, so 261 rows (2,088 sets) still fit and a 262nd does
// not: this check can refuse a list that CheckCount accepts.
void CheckSize(const SheetLayout& layout) {
  const QSize size = layout.SheetSize();
  const std::int64_t bytes = std::int64_t{size.width()} * size.height() * kBytesPerPixel;
  if (bytes <= kLargestSheetBytes) return;
  const std::string pixels = std::to_string(size.width()) + " × " + std::to_string(size.height());
  throw FormatLimitError(
      Localized("シートの画像が " + pixels + " ピクセルになり、256 MiB を超えます",
                "The sheet would be " + pixels + " pixels, more than 256 MiB"));
}

QColor QColorOf(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

// Dark names on a light background, light ones on a dark background.
QColor NameColorOn(TColor background) {
  const double luminance = Luminance(RedOf(background) / 255.0f, GreenOf(background) / 255.0f,
                                     BlueOf(background) / 255.0f);
  return luminance > 0.5 ? Qt::black : Qt::white;
}

// Measures with the painter's current font, so the font must be set first. A name wider than the
// band is cut and ends in an ellipsis.
void WriteName(QPainter& painter, const QRect& band, const std::string& name) {
  const QString text = QString::fromStdU16String(Cp932ToUtf16(name));
  const QString fitted = painter.fontMetrics().elidedText(text, Qt::ElideRight, band.width());
  painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, fitted);
}

}  // namespace

// A short list narrows the sheet: 3 sets give 3 columns, not 8. Rows round up, so 20 sets in 8
// columns give (20 + 7) / 8 = 3. The count of rows reads columns, which must therefore stay
// declared before it.
SheetLayout::SheetLayout(std::size_t count, const SheetOptions& options)
    : columns(static_cast<int>(std::clamp<std::size_t>(
          count, 1, static_cast<std::size_t>(std::max(options.columns, 1))))),
      rows(static_cast<int>((count + columns - 1) / columns)),
      cell(options.cell),
      nameHeight(NamePixelSize(options.cell) + 8) {}

// Fills row by row. With the defaults, index 10 is column 2 of row 1, at x = 8 + 2 * 168 = 344 and
// y = 8 + 190 = 198.
QPoint SheetLayout::CellOrigin(std::size_t index) const {
  const int column = static_cast<int>(index % columns);
  const int row = static_cast<int>(index / columns);
  return {kMargin + column * (cell + kGap), kMargin + row * (cell + nameHeight + kGap)};
}

// Computed in 64 bits and capped at the largest int, so a huge cell gives a huge size for
// CheckSize to refuse, not a wrapped one. The last column and row have no gap after them, hence
// the subtraction.
QSize SheetLayout::SheetSize() const {
  const std::int64_t side = cell;
  const std::int64_t width = 2 * kMargin + columns * (side + kGap) - kGap;
  const std::int64_t height = 2 * kMargin + rows * (side + nameHeight + kGap) - kGap;
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  return {static_cast<int>(std::min(width, kMost)), static_cast<int>(std::min(height, kMost))};
}

QRect SheetLayout::NameBand(std::size_t index) const {
  const QPoint origin = CellOrigin(index);
  return {origin.x(), origin.y() + cell + 2, cell, nameHeight - 2};
}

QImage PaintPaletteSheet(const std::vector<std::string>& colorSetLines, TColor background,
                         const SheetOptions& options) {
  CheckCount(colorSetLines.size());
  const SheetLayout layout(colorSetLines.size(), options);
  CheckSize(layout);
  QImage sheet(layout.SheetSize(), QImage::Format_RGB32);
  // Only the sheet's own fill and the name color use the converted background. ComposePreview gets
  // the original, because it converts the finished cell itself and would otherwise convert the
  // background twice.
  const TColor seenBackground = SeenWith(options.vision, background);
  sheet.fill(QColorOf(seenBackground));
  const ComposableMasks masks(PaintingMasks(options.shading, options.lineArt,
                                            QSize(options.cell, options.cell), options.thresholds,
                                            options.soft));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(NamePixelSize(options.cell));
  painter.setFont(font);
  painter.setPen(NameColorOn(seenBackground));
  QImage cell;
  for (std::size_t index = 0; index < colorSetLines.size(); ++index) {
    const ColorSet set = ParseListLine(colorSetLines[index], index);
    ComposePreview(masks, PreviewTonesOf(set, options.inColor), background, options.vision, cell);
    painter.drawImage(layout.CellOrigin(index), cell);
    WriteName(painter, layout.NameBand(index), set.name);
  }
  return sheet;
}

void SavePaletteSheet(const std::filesystem::path& path,
                      const std::vector<std::string>& colorSetLines, TColor background,
                      const SheetOptions& options) {
  SavePng(path, PaintPaletteSheet(colorSetLines, background, options));
}

}  // namespace tintfolio
