#include "tests/support/worked_examples.h"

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

}  // namespace tintfolio
