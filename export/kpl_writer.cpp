#include "export/kpl_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/message_language.h"
#include "export/save_type.h"
#include "export/utf8_text.h"
#include "export/zip_archive.h"

namespace tintfolio {
namespace {

constexpr std::string_view kMimeType = "application/x-krita-palette";
constexpr std::size_t kColumns = 3;
// Krita's own sRGB profile, which every Krita has and finds by this name. The palette embeds
// no profile, so the manifest of embedded profiles is empty.
constexpr std::string_view kSrgbProfile = "sRGB-elle-V2-srgbtrc.icc";
constexpr std::string_view kProfilesXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n";
// An entry is about this long besides its name; enough room up front spares the text regrowing.
constexpr std::size_t kEntryBytes = 260;

bool IsForbiddenControl(unsigned char byte) {
  return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// The name as the message shows it, each control character as \xNN.
std::string Visible(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      std::array<char, 5> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
      shown += escaped.data();
    } else {
      shown += c;
    }
  }
  return shown;
}

void RequireXmlCharacters(std::string_view utf8Name) {
  for (const char c : utf8Name) {
    if (!IsForbiddenControl(static_cast<unsigned char>(c))) continue;
    const std::string type = MessageName(SaveType::kKpl);
    const std::string name = InQuotes(Visible(utf8Name));
    throw FormatLimitError(
        Localized(type + " には制御文字を含む名前を書き出せません: " + name,
                  type + " cannot hold a name with control characters: " + name));
  }
}

// What stands for these characters in a double-quoted attribute. Tab and line breaks are
// references too, so that they are read back rather than turned into blanks.
constexpr std::array<std::pair<char, std::string_view>, 7> kReferences = {{
    {'&', "&amp;"},
    {'<', "&lt;"},
    {'>', "&gt;"},
    {'"', "&quot;"},
    {'\t', "&#9;"},
    {'\n', "&#10;"},
    {'\r', "&#13;"},
}};

void AppendAttributeText(std::string& xml, std::string_view text) {
  for (const char c : text) {
    const auto reference =
        std::ranges::find(kReferences, c, &std::pair<char, std::string_view>::first);
    if (reference == kReferences.end()) {
      xml += c;
    } else {
      xml += reference->second;
    }
  }
}

void AppendAttribute(std::string& xml, std::string_view name, std::string_view value) {
  xml += ' ';
  xml += name;
  xml += "=\"";
  AppendAttributeText(xml, value);
  xml += '"';
}

void AppendNumberAttribute(std::string& xml, std::string_view name, std::size_t value) {
  AppendAttribute(xml, name, std::to_string(value));
}

// The level as a fraction of 255 to 15 significant digits, as Krita writes channels; reading it
// back at 8 bits rounds to the same level.
void AppendChannelAttribute(std::string& xml, std::string_view name, std::uint8_t level) {
  std::array<char, 32> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), level / 255.0,
                                    std::chars_format::general, 15);
  AppendAttribute(xml, name, std::string_view(digits.data(), result.ptr));
}

void AppendEntry(std::string& xml, const Swatch& swatch, std::size_t index) {
  const std::string name = Cp932ToUtf8(swatch.name);
  RequireXmlCharacters(name);
  xml += " <ColorSetEntry";
  AppendAttribute(xml, "name", name);
  AppendNumberAttribute(xml, "id", index);
  AppendAttribute(xml, "spot", "false");
  AppendAttribute(xml, "bitdepth", "U8");
  xml += ">\n  <RGB";
  AppendChannelAttribute(xml, "r", swatch.r);
  AppendChannelAttribute(xml, "g", swatch.g);
  AppendChannelAttribute(xml, "b", swatch.b);
  AppendAttribute(xml, "space", kSrgbProfile);
  xml += "/>\n  <Position";
  AppendNumberAttribute(xml, "row", index / kColumns);
  AppendNumberAttribute(xml, "column", index % kColumns);
  xml += "/>\n </ColorSetEntry>\n";
}

}  // namespace

std::string KplColorSetXml(const SwatchSequence& swatches, std::string_view paletteName) {
  const std::string name = WellFormedUtf8(paletteName);
  RequireXmlCharacters(name);
  std::string xml;
  xml.reserve(swatches.size() * kEntryBytes);
  xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ColorSet";
  AppendAttribute(xml, "name", name);
  AppendAttribute(xml, "version", "2.0");
  AppendNumberAttribute(xml, "columns", kColumns);
  AppendNumberAttribute(xml, "rows", (swatches.size() + kColumns - 1) / kColumns);
  AppendAttribute(xml, "comment", "");
  xml += ">\n";
  for (std::size_t i = 0; i < swatches.size(); ++i) AppendEntry(xml, swatches[i], i);
  xml += "</ColorSet>\n";
  return xml;
}

std::string WriteKplFile(const SwatchSequence& swatches, std::string_view paletteName) {
  RequireSwatchLimit(swatches.size(), kMaxKplSwatches, SaveType::kKpl);
  const std::string colorSetXml = KplColorSetXml(swatches, paletteName);
  const std::array<ZipEntry, 3> entries = {{
      {"mimetype", kMimeType, false},
      {"colorset.xml", colorSetXml, true},
      {"profiles.xml", kProfilesXml, true},
  }};
  return WriteZipArchive(entries);
}

}  // namespace tintfolio
