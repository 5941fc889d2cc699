#include "tests/support/worked_examples.h"

#include <cstdint>
#include <stdexcept>

#include "tests/support/hex.h"

namespace tintfolio {

const std::string kSlotName =
    "\x83\x70\x83\x8C\x83\x62\x83\x67\x83\x4A\x83\x89\x81\x5B\x83\x5A\x83\x62\x83\x67";

const std::string kDefaultSlotLine =
    "0x00808080,0x00A0A0A0,0x00C0C0C0,0x3F733333,0x00000000,0x3F800000,0x3F400000,0x00000000,"
    "0x00000000,0x3F400000,0x00000000,0x00000000," +
    kSlotName;

const std::string kExampleLine =
    "0x000080FF,0x00004080,0x00002040,0x3F733333,0x00000000,0x3F800000,0x3F400000,0x00000000,"
    "0x00000000,0x3F400000,0x00000000,0x00000000,a";

std::string ExamplePaletteFile() {
  std::string bytes = "12632256\r\n";
  for (int slot = 0; slot < 6; ++slot) bytes += kDefaultSlotLine + "\r\n";
  return bytes + kExampleLine + "\r\n";
}

std::string ExampleAcoFile() {
  return Hex(
      "00 01 00 03"
      "00 00 FF FF 80 80 00 00 00 00"
      "00 00 80 80 40 40 00 00 00 00"
      "00 00 40 40 20 20 00 00 00 00"
      "00 02 00 03"
      "00 00 FF FF 80 80 00 00 00 00 00 00 00 04 00 61 00 3A 00 41 00 00"
      "00 00 80 80 40 40 00 00 00 00 00 00 00 04 00 61 00 3A 00 42 00 00"
      "00 00 40 40 20 20 00 00 00 00 00 00 00 04 00 61 00 3A 00 43 00 00");
}

std::string ExampleAseFile() {
  return Hex(
      "41 53 45 46 00 01 00 00 00 00 00 03"
      "00 01 00 00 00 1C"
      "00 04 00 61 00 3A 00 41 00 00"
      "52 47 42 20"
      "3F 80 00 00 3F 00 80 81 00 00 00 00"
      "00 02"
      "00 01 00 00 00 1C 00 04 00 61 00 3A 00 42 00 00 52 47 42 20 3F 00 80 81 3E 80 80 81 00 00"
      "00 00 00 02"
      "00 01 00 00 00 1C 00 04 00 61 00 3A 00 43 00 00 52 47 42 20 3E 80 80 81 3E 00 80 81 00 00"
      "00 00 00 02");
}

std::string ExampleColorsFile() {
  return "ROWS 1\r\n"
         "COLS 3\r\n"
         "WIDTH 24\r\n"
         "HEIGHT 24\r\n"
         "TEXTHEIGHT 0\r\n"
         "MODIFIED 0\r\n"
         "SPACING 1\r\n"
         "R: 255, G:128, B:000 HV:0.00, SV:0.00, VV:0.00 a:A\r\n"
         "R: 128, G:064, B:000 HV:0.00, SV:0.00, VV:0.00 a:B\r\n"
         "R: 064, G:032, B:000 HV:0.00, SV:0.00, VV:0.00 a:C\r\n";
}

std::string ExampleBitmap() {
  std::string bytes =
      Hex("42 4D 36 A2 00 00 00 00 00 00 36 00 00 00"
          "28 00 00 00 40 02 00 00 18 00 00 00 01 00 18 00 00 00 00 00 00 A2 00 00"
          "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  // Each of the 24 rows: three squares of 24 pixels stored B, G, R, then black.
  std::string row;
  for (const char* bgr : {"00 80 FF", "00 40 80", "00 20 40"}) {
    for (int x = 0; x < 24; ++x) row += Hex(bgr);
  }
  row.resize(576 * 3, '\0');
  for (int y = 0; y < 24; ++y) bytes += row;
  return bytes;
}

std::string ExampleGplFile(const std::string& paletteName) {
  return "GIMP Palette\n"
         "Name: " +
         paletteName +
         "\n"
         "Columns: 3\n"
         "#\n"
         "255 128   0\ta:A\n"
         "128  64   0\ta:B\n"
         " 64  32   0\ta:C\n";
}

namespace {

// Little-endian, as the colour-set file stores its numbers.
std::string Le(std::uint32_t value, int width) {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return bytes;
}

}  // namespace

std::string ExampleClsFile(const std::string& setName) {
  const auto length = static_cast<std::uint32_t>(setName.size());
  return "SLCC" + Hex("00 01") + Le(2 * length + 8, 4) + Le(length, 2) + setName +
         Hex("00 00 00 00") + Le(length, 2) + setName +
         Hex("04 00 00 00  03 00 00 00  3C 00 00 00"
             "10 00 00 00  FF 80 00 FF  01 00 00 00  06 00  61 00 3A 00 41 00"
             "10 00 00 00  80 40 00 FF  01 00 00 00  06 00  61 00 3A 00 42 00"
             "10 00 00 00  40 20 00 FF  01 00 00 00  06 00  61 00 3A 00 43 00");
}

std::string ExampleKplColorSetXml(const std::string& paletteName) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<ColorSet name=\"" +
         paletteName +
         "\" version=\"2.0\" columns=\"3\" rows=\"1\" comment=\"\">\n"
         " <ColorSetEntry name=\"a:A\" id=\"0\" spot=\"false\" bitdepth=\"U8\">\n"
         "  <RGB r=\"1\" g=\"0.501960784313725\" b=\"0\" space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
         "  <Position row=\"0\" column=\"0\"/>\n"
         " </ColorSetEntry>\n"
         " <ColorSetEntry name=\"a:B\" id=\"1\" spot=\"false\" bitdepth=\"U8\">\n"
         "  <RGB r=\"0.501960784313725\" g=\"0.250980392156863\" b=\"0\" "
         "space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
         "  <Position row=\"0\" column=\"1\"/>\n"
         " </ColorSetEntry>\n"
         " <ColorSetEntry name=\"a:C\" id=\"2\" spot=\"false\" bitdepth=\"U8\">\n"
         "  <RGB r=\"0.250980392156863\" g=\"0.125490196078431\" b=\"0\" "
         "space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n"
         "  <Position row=\"0\" column=\"2\"/>\n"
         " </ColorSetEntry>\n"
         "</ColorSet>\n";
}

std::string ExampleKplListing(const std::string& paletteName) {
  return "mimetype stored\napplication/x-krita-palette"
         "colorset.xml deflated\n" +
         ExampleKplColorSetXml(paletteName) +
         "profiles.xml deflated\n"
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Profiles/>\n";
}

std::string ExampleForComparison(SaveType type, const std::string& paletteName) {
  switch (type) {
    case SaveType::kPalette:
      return ToHex(ExamplePaletteFile());
    case SaveType::kAco:
      return ToHex(ExampleAcoFile());
    case SaveType::kAse:
      return ToHex(ExampleAseFile());
    case SaveType::kColors:
      return ToHex(ExampleColorsFile());
    case SaveType::kBmp:
      return ToHex(ExampleBitmap());
    case SaveType::kGpl:
      return ToHex(ExampleGplFile(paletteName));
    case SaveType::kKpl:
      return ExampleKplListing(paletteName);
    case SaveType::kCls:
      return ToHex(ExampleClsFile(paletteName));
    case SaveType::kNone:
      break;
  }
  throw std::invalid_argument("no worked example of this type");
}

}  // namespace tintfolio
