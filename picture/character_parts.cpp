#include "picture/character_parts.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/errors.h"
#include "base/message_language.h"
#include "color/oklab.h"

namespace tintfolio {
namespace {

// How far from an edge pixel the parts it may go to lie: the blends of a smoothed export are one
// or two pixels wide.
constexpr int kEdgeReach = 2;

TColor ColorOf(QRgb pixel) { return MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

double DistanceSquared(const OkLab& one, const OkLab& other) {
  const double dL = one.L - other.L;
  const double da = one.a - other.a;
  const double db = one.b - other.b;
  return dL * dL + da * da + db * db;
}

// The pixels of the flats picture, unpremultiplied, with what is asked of them while the parts
// are found.
class FlatsPixels {
 public:
  explicit FlatsPixels(const QImage& flats)
      : picture_(flats.convertToFormat(QImage::Format_ARGB32)),
        width_(picture_.width()),
        height_(picture_.height()) {}

  int width() const { return width_; }
  int height() const { return height_; }
  QRgb At(int x, int y) const {
    return reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x];
  }

  // An opaque pixel whose four neighbours share its colour; beyond the picture's edge counts as
  // sharing it, so that a fill reaching the edge keeps its pixels there.
  bool IsInsideAFill(int x, int y) const {
    const QRgb own = At(x, y);
    if (qAlpha(own) != 255) return false;
    const auto same = [&](int nx, int ny) {
      return nx < 0 || ny < 0 || nx >= width_ || ny >= height_ || At(nx, ny) == own;
    };
    return same(x - 1, y) && same(x + 1, y) && same(x, y - 1) && same(x, y + 1);
  }

 private:
  QImage picture_;
  int width_;
  int height_;
};

FormatLimitError NoParts() {
  return FormatLimitError(
      Localized("下塗りの絵にパーツがありません: 不透明な一色で塗られた所がありません",
                "The flats picture holds no parts: no area is filled with one opaque color"));
}

FormatLimitError TooManyParts(std::size_t count) {
  const std::string n = std::to_string(count);
  const std::string most = std::to_string(kMostCharacterParts);
  return FormatLimitError(Localized(
      "下塗りの絵に一色で塗られた色が " + n + " 色あります。パーツは " + most + " 個までです",
      "The flats picture fills areas with " + n + " colors; a character has at most " + most +
          " parts"));
}

// The colours that fill an area, in the order they first appear, and the pixels inside fills.
void FindFills(const FlatsPixels& pixels, CharacterParts& found) {
  std::unordered_map<QRgb, std::uint8_t> partOfColor;
  std::unordered_set<QRgb> beyondTheMost;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (!pixels.IsInsideAFill(x, y)) continue;
      const QRgb color = pixels.At(x, y);
      auto known = partOfColor.find(color);
      if (known == partOfColor.end()) {
        if (found.parts.size() == kMostCharacterParts) {
          beyondTheMost.insert(color);
          continue;
        }
        known = partOfColor.emplace(color, static_cast<std::uint8_t>(found.parts.size())).first;
        found.parts.push_back({ColorOf(color)});
      }
      found.partOf[static_cast<std::size_t>(y * pixels.width() + x)] = known->second;
    }
  }
  if (!beyondTheMost.empty()) throw TooManyParts(found.parts.size() + beyondTheMost.size());
  if (found.parts.empty()) throw NoParts();
}

// The part an edge pixel goes to: of the parts inside fills within kEdgeReach, or of all parts
// when none lies that near, the one whose colour is nearest.
class EdgeJudge {
 public:
  explicit EdgeJudge(const CharacterParts& found) : found_(found) {
    for (const CharacterPart& part : found.parts) partColors_.push_back(SrgbToOkLab(part.flat));
  }

  std::uint8_t PartOf(const FlatsPixels& pixels, int x, int y) {
    const OkLab own = LabOf(pixels.At(x, y));
    std::uint8_t nearest = kNoPart;
    double nearestDistance = std::numeric_limits<double>::infinity();
    const auto consider = [&](std::uint8_t part) {
      const double distance = DistanceSquared(own, partColors_[part]);
      if (distance < nearestDistance) {
        nearest = part;
        nearestDistance = distance;
      }
    };
    for (int ny = std::max(0, y - kEdgeReach); ny <= std::min(pixels.height() - 1, y + kEdgeReach);
         ++ny) {
      for (int nx = std::max(0, x - kEdgeReach); nx <= std::min(pixels.width() - 1, x + kEdgeReach);
           ++nx) {
        const std::uint8_t part = found_.partOf[static_cast<std::size_t>(ny * pixels.width() + nx)];
        if (part != kNoPart) consider(part);
      }
    }
    if (nearest != kNoPart) return nearest;
    for (std::size_t part = 0; part < partColors_.size(); ++part) {
      consider(static_cast<std::uint8_t>(part));
    }
    return nearest;
  }

 private:
  const OkLab& LabOf(QRgb pixel) {
    const TColor color = ColorOf(pixel);
    auto known = labs_.find(color);
    if (known == labs_.end()) known = labs_.emplace(color, SrgbToOkLab(color)).first;
    return known->second;
  }

  const CharacterParts& found_;
  std::vector<OkLab> partColors_;
  std::unordered_map<TColor, OkLab> labs_;
};

}  // namespace

CharacterParts FindCharacterParts(const QImage& flats) {
  const FlatsPixels pixels(flats);
  CharacterParts found{flats.size(),
                       {},
                       std::vector<std::uint8_t>(
                           static_cast<std::size_t>(pixels.width()) * pixels.height(), kNoPart)};
  FindFills(pixels, found);
  // Edge pixels are judged by the fills alone, never by other edge pixels, so the order in
  // which they are met does not matter.
  std::vector<std::uint8_t> edgeParts = found.partOf;
  EdgeJudge judge(found);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      const auto index = static_cast<std::size_t>(y * pixels.width() + x);
      if (found.partOf[index] != kNoPart || qAlpha(pixels.At(x, y)) == 0) continue;
      edgeParts[index] = judge.PartOf(pixels, x, y);
    }
  }
  found.partOf = std::move(edgeParts);
  for (const std::uint8_t part : found.partOf) {
    if (part != kNoPart) ++found.parts[part].pixels;
  }
  return found;
}

std::vector<std::size_t> SetsOfParts(const std::vector<CharacterPart>& parts,
                                     const std::vector<ColorSet>& sets) {
  std::vector<OkLab> surfaces;
  for (const ColorSet& set : sets) surfaces.push_back(SrgbToOkLab(set.surfaceColor));
  std::vector<std::size_t> chosen;
  for (const CharacterPart& part : parts) {
    const auto named = std::ranges::find_if(
        sets, [&](const ColorSet& set) { return std::ranges::count(set.parts, part.flat) > 0; });
    if (named != sets.end()) {
      chosen.push_back(static_cast<std::size_t>(named - sets.begin()));
      continue;
    }
    const OkLab flat = SrgbToOkLab(part.flat);
    const auto nearest = std::ranges::min_element(
        surfaces, {}, [&](const OkLab& surface) { return DistanceSquared(flat, surface); });
    chosen.push_back(static_cast<std::size_t>(nearest - surfaces.begin()));
  }
  return chosen;
}

}  // namespace tintfolio
