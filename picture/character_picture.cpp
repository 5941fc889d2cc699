/*
 * Paints a character in two stages, so that new tones repeat just the second. The constructor does
 * what depends on the pictures: it finds the parts, derives tone masks from the shading, cuts each
 * part into row spans and sorts the line art's pixels by part. Composing then blends each part's
 * tones through those masks, span by span. Parts share no pixels, so one can be recomposed in
 * place while the others stay as they are. The pictures must agree in size before the composer is
 * built, since all of them are addressed by the flats' pixel positions.
 */
#include "picture/character_picture.h"

#include <QPainter>
#include <map>
#include <string>

#include "base/errors.h"
#include "base/message_language.h"
#include "color/tones.h"
#include "picture/picture_reader.h"
#include "picture/preview_blend.h"

namespace tintfolio {
namespace {

std::string PixelsText(QSize size) {
  return std::to_string(size.width()) + " × " + std::to_string(size.height());
}

// A null picture passes, because the shading and the line art are optional. `ja` and `en` name the
// picture and become the subject of the message's sentence.
void CheckSameSize(const QImage& picture, QSize flats, const std::string& ja,
                   const std::string& en) {
  if (picture.isNull() || picture.size() == flats) return;
  const std::string sizes = PixelsText(picture.size());
  throw FormatLimitError(Localized(ja + "が " + sizes + " ピクセルで、下塗りの " +
                                       PixelsText(flats) + " ピクセルと大きさが違います",
                                   en + " is " + sizes + " pixels, the flats " + PixelsText(flats) +
                                       "; they must be of one size"));
}

// The shading's grey laid over white where it is bare, with the flats' alpha: the picture whose
// masks the preview's rule makes into the character's.
QImage LitShading(const CharacterPictures& pictures) {
  const QImage flats = pictures.flats.convertToFormat(QImage::Format_ARGB32);
  QImage lit(flats.size(), QImage::Format_ARGB32);
  lit.fill(Qt::white);
  if (!pictures.shading.isNull()) {
    // `over` starts opaque white, so drawing on it leaves it opaque and mixes half-transparent
    // shading into a lighter grey: black at alpha 128 becomes grey 127.
    QImage over(flats.size(), QImage::Format_ARGB32_Premultiplied);
    over.fill(Qt::white);
    QPainter painter(&over);
    painter.drawImage(0, 0, pictures.shading);
    painter.end();
    lit = over.convertToFormat(QImage::Format_ARGB32);
  }
  for (int y = 0; y < lit.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(lit.scanLine(y));
    const auto* alpha = reinterpret_cast<const QRgb*>(flats.constScanLine(y));
    for (int x = 0; x < lit.width(); ++x) {
      // The format is not premultiplied, so the alpha can be replaced without scaling the grey.
      out[x] = qRgba(qRed(out[x]), qGreen(out[x]), qBlue(out[x]), qAlpha(alpha[x]));
    }
  }
  return lit;
}

}  // namespace

void CheckCharacterPictures(const CharacterPictures& pictures) {
  const QSize size = pictures.flats.size();
  // Widened to 64 bits before multiplying, as the product of two large int sides could overflow
  // and slip under the limit.
  if (std::int64_t{size.width()} * size.height() > kMostCharacterPixels) {
    throw FormatLimitError(
        Localized("下塗りの絵が " + PixelsText(size) +
                      " ピクセルあります。キャラクターの絵は 8,388,608 ピクセル (4096 × 2048 "
                      "など) までです",
                  "The flats picture is " + PixelsText(size) +
                      " pixels; a character has at most 8,388,608 pixels (such as 4096 × 2048)"));
  }
  CheckSameSize(pictures.shading, size, "陰影の絵", "The shading picture");
  CheckSameSize(pictures.lineArt, size, "線画", "The line art");
}

CharacterPictures ReadCharacterPictures(const std::filesystem::path& flats,
                                        const std::filesystem::path& shading,
                                        const std::filesystem::path& lineArt) {
  CharacterPictures pictures{ReadPicture(flats), {}, {}};
  // Checked once with the flats alone, so that oversized flats are refused before the other files
  // are read; the second check compares the sizes.
  CheckCharacterPictures(pictures);
  if (!shading.empty()) pictures.shading = ReadPicture(shading);
  if (!lineArt.empty()) pictures.lineArt = ReadPicture(lineArt);
  CheckCharacterPictures(pictures);
  return pictures;
}

// parts_ is declared first and so is initialized first; spans_ and inkOf_ take their sizes from
// it.
CharacterComposer::CharacterComposer(const CharacterPictures& pictures,
                                     ShadingThresholds thresholds, bool soft)
    : parts_(FindCharacterParts(pictures.flats)),
      masks_(ShadingPictureMasks(LitShading(pictures), QImage(), pictures.flats.size(), thresholds,
                                 soft)),
      spans_(parts_.parts.size()),
      inkOf_(parts_.parts.size()) {
  const int width = parts_.size.width();
  for (int y = 0; y < parts_.size.height(); ++y) {
    const std::uint8_t* row = parts_.partOf.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width;) {
      // Each turn takes one run of equal part indices: a row 0 0 kNoPart 1 1 gives [0, 2) to part
      // 0 and [3, 5) to part 1, and the bare pixel gets no span.
      const int begin = x;
      while (x < width && row[x] == row[begin]) ++x;
      if (row[begin] != kNoPart) spans_[row[begin]].push_back({y, begin, x});
    }
  }
  if (pictures.lineArt.isNull()) return;
  for (const InkPixel& ink : InkOf(pictures.lineArt)) {
    const std::uint8_t part = parts_.partOf[static_cast<std::size_t>(ink.offset)];
    (part == kNoPart ? inkOutside_ : inkOf_[part]).push_back(ink);
  }
}

void CharacterComposer::Compose(const std::vector<std::array<TColor, 3>>& tonesOfParts,
                                TColor background, ColorVision vision, QImage& picture) const {
  if (picture.size() != size() || picture.format() != QImage::Format_RGB32) {
    picture = QImage(size(), QImage::Format_RGB32);
  }
  picture.fill(QColor(RedOf(background), GreenOf(background), BlueOf(background)));
  // Ink outside the parts and the background are converted for `vision` here, before any part is
  // laid, because ComposePart converts its own spans. Converting the whole picture afterwards
  // would put the parts' pixels through the matrix twice.
  DrawInk(inkOutside_, picture);
  ShowAsSeenWith(vision, picture);
  for (std::size_t part = 0; part < spans_.size(); ++part) {
    ComposePart(part, tonesOfParts.at(part), background, vision, picture);
  }
}

// The highlight, once a set has one, is a fourth tone and mask laid here after the surface.
void CharacterComposer::ComposePart(std::size_t part, const std::array<TColor, 3>& tones,
                                    TColor background, ColorVision vision, QImage& picture) const {
  // The background goes in as it is, not as seen with `vision`: blending happens in the true
  // colours and the finished pixels are converted below.
  const PreviewRows rows(background, tones[kShade], tones[kShadow], tones[kSurface],
                         size().width());
  const std::array<const PreviewMask*, 3> masks{&masks_.shade, &masks_.shadow, &masks_.surface};
  for (const Span& span : spans_.at(part)) {
    BlendPreviewSpan(rows, masks, span.y, span.begin, span.end, picture.scanLine(span.y));
  }
  // The ink goes over the tones but before the conversion, so that it is seen with `vision` too.
  DrawInk(inkOf_[part], picture);
  if (vision == ColorVision::kNormal) return;
  for (const Span& span : spans_[part]) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(span.y));
    ShowPixelsAsSeenWith(vision, row + span.begin, span.end - span.begin);
  }
}

std::vector<std::array<TColor, 3>> TonesOfParts(const std::vector<CharacterPart>& parts,
                                                const std::vector<ColorSet>& sets, bool inColor) {
  // Parts may share a set, so tones are worked out once per set: sets 2, 0, 2 need two
  // calculations and give three entries, in part order.
  std::map<std::size_t, std::array<TColor, 3>> tonesOfSets;
  std::vector<std::array<TColor, 3>> tones;
  for (const std::size_t set : SetsOfParts(parts, sets)) {
    auto known = tonesOfSets.find(set);
    if (known == tonesOfSets.end()) {
      known = tonesOfSets.emplace(set, PreviewTonesOf(sets[set], inColor)).first;
    }
    tones.push_back(known->second);
  }
  return tones;
}

QImage PaintCharacter(const CharacterComposer& composer, const std::vector<ColorSet>& sets,
                      TColor background, const CharacterOptions& options) {
  // SetsOfParts needs at least one set; with none, the index it gives would lie outside the list.
  if (sets.empty()) {
    throw FormatLimitError(
        Localized("パレットにカラーセットがありません", "The palette holds no color sets"));
  }
  // Left null so that Compose allocates it at the composer's size.
  QImage picture;
  composer.Compose(TonesOfParts(composer.parts().parts, sets, options.inColor), background,
                   options.vision, picture);
  return picture;
}

}  // namespace tintfolio
