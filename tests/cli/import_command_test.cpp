/*
 * Runs the import command end to end: each test writes input files into its own temporary folder,
 * calls RunCli, then checks the exit status, the printed text and the palette file that results.
 * EditedPalette supplies a known palette of five sets, ColorSetsIn parses a palette file back into
 * colour sets, and RoundTripExtensions picks the file types that can go out and come back. Tests
 * share no state, but the order of steps inside one matters, since later runs read what earlier
 * ones wrote. Where an import fails, the tests also check that files already there keep their
 * contents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sstream>

#include "color/tones.h"
#include "export/file_types.h"
#include "import/import_type.h"
#include "palette/color_set_line.h"
#include "palette/palette_file.h"
#include "tests/cli/run_cli.h"
#include "tests/support/hex.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The three colours are computed from `params`, so a set made here always agrees with its own
// parameters. Tests that compare colours after a round trip rely on that.
ColorSet DerivedSet(const ToneParams& params, const std::string& name) {
  const DerivedTones tones = DeriveTones(params);
  return {ColorFromRgb(tones[kSurface].color), ColorFromRgb(tones[kShadow].color),
          ColorFromRgb(tones[kShade].color), params, name};
}

// Colour sets as the editor adds them, with names of every kind an export must carry: Japanese,
// empty, with a colon, with leading blanks.
std::string EditedPalette() {
  // The append test compares this background before and after an import, so it is set here rather
  // than left to the default.
  PaletteFile palette;
  palette.background = MakeColor(10, 20, 30);
  // Five lines in all; the last test counts on that number when it expects six sets after one
  // append. The name written with escapes is raw bytes and not UTF-8, in which 0x94 cannot begin a
  // character.
  palette.lines = {
      kExampleLine,
      FormatColorSet(DerivedSet({0.85f, 0.7f, 0.8f, 350, 20, -30, 0.9f, 0.3f, -0.5f}, "\x94\xA7")),
      FormatColorSet(DerivedSet({0.4f, 0.5f, 0.6f, 200, 0, 0, 0.5f, 0, 0}, "")),
      FormatColorSet(DerivedSet({0.6f, 0.75f, 0.75f, 120, -10, 10, 0.3f, 0.1f, 0.1f}, "eye:left")),
      FormatColorSet(DerivedSet({0.2f, 1, 1, 0, 0, 0, 0, 0, 0}, "  dark")),
  };
  return WritePaletteFile(palette);
}

// Gives one set per palette line, in file order. A file that does not parse is recorded as a
// failure and yields an empty list, because a fatal ASSERT cannot be used in a function that
// returns a value; callers therefore check the size before they index.
std::vector<ColorSet> ColorSetsIn(const std::filesystem::path& path) {
  const std::optional<PaletteFile> palette = ReadPaletteFile(ReadFileForTest(path));
  if (!palette) {
    ADD_FAILURE() << path << " is no palette";
    return {};
  }
  std::vector<ColorSet> sets;
  for (const std::string& line : palette->lines) sets.push_back(ParseColorSet(line));
  return sets;
}

// Counts line breaks, not lines of text: a message that ends in its only line break gives 1, and
// text without any gives 0.
int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The export types that import reads too.
std::vector<std::string> RoundTripExtensions() {
  // Built from the program's own tables, so a type that gains both a writer and a reader joins the
  // round-trip test without a change here.
  std::vector<std::string> extensions;
  for (const FileType& type : SaveFileTypes()) {
    // A null writer marks a type that cannot be exported this way. ImportTypeOf looks at a file
    // name, so the extension is given a stem: ".gpl" is asked about as "a.gpl".
    if (type.writer != nullptr && ImportTypeOf("a" + std::string(type.extension)) != nullptr) {
      extensions.emplace_back(type.extension);
    }
  }
  return extensions;
}

TEST(ImportCommandTest, ExportedPalettesComeBackAsTheSameColorSets) {
  const TempFolder folder;
  WriteFileForTest(folder / "edited.tfp", EditedPalette());
  // Read back through the same parser as the imported palettes, so both sides of the comparison
  // have passed through the file format.
  const std::vector<ColorSet> original = ColorSetsIn(folder / "edited.tfp");
  for (const std::string& type : RoundTripExtensions()) {
    SCOPED_TRACE(type);
    const std::filesystem::path exported = folder / ("skin" + type);
    const std::filesystem::path imported = folder / ("imported-" + type + ".tfp");
    ASSERT_EQ(RunCli({"export", folder / "edited.tfp", exported}).status, 0);
    const CliResult result = RunCli({"import", exported, imported});
    ASSERT_EQ(result.status, 0) << result.err;
    // Silence on both streams means that no colour had to be converted or skipped and no name had
    // to be altered on the way back, since import reports those cases as notes.
    EXPECT_EQ(result.out + result.err, "");

    const std::vector<ColorSet> sets = ColorSetsIn(imported);
    // Must be fatal: the loop below indexes `original` with positions taken from `sets`.
    ASSERT_EQ(sets.size(), original.size());
    // Names and the three colours must match exactly. The tone parameters are not compared here.
    for (std::size_t i = 0; i < sets.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(sets[i].name, original[i].name);
      EXPECT_EQ(sets[i].surfaceColor, original[i].surfaceColor);
      EXPECT_EQ(sets[i].shadowColor, original[i].shadowColor);
      EXPECT_EQ(sets[i].shadeColor, original[i].shadeColor);
    }

    // The second export gets the same file name in another folder, so that anything a format takes
    // from the file name is equal in both. Only the palette that was imported differs as a source,
    // which makes this a check that a second trip changes nothing more.
    const std::filesystem::path again = folder / "again" / ("skin" + type);
    std::filesystem::create_directories(again.parent_path());
    ASSERT_EQ(RunCli({"export", imported, again}).status, 0);
    EXPECT_EQ(ExportForComparison(again), ExportForComparison(exported));
  }
}

// Each base colour's set holds the colour exactly as its surface, and the shadow and shade that
// `derive` gives for the set's parameters.
TEST(ImportCommandTest, BaseColorsAreShadedAsDeriveShadesThem) {
  const TempFolder folder;
  // One colour per line, with a grey and black among them, which have no hue of their own.
  WriteFileForTest(folder / "base.hex", "ff8000\n3465a4\n808080\n000000\nfce94f\n");
  ASSERT_EQ(RunCli({"import", folder / "base.hex", folder / "out.tfp"}).status, 0);
  const std::vector<ColorSet> sets = ColorSetsIn(folder / "out.tfp");
  // The same five colours in decimal and in file order: 3465a4 is 0x34, 0x65, 0xa4, which is 52,
  // 101, 164.
  const TColor bases[] = {MakeColor(255, 128, 0), MakeColor(52, 101, 164), MakeColor(128, 128, 128),
                          MakeColor(0, 0, 0), MakeColor(252, 233, 79)};
  ASSERT_EQ(sets.size(), std::size(bases));
  for (std::size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(i);
    const ToneParams& p = sets[i].params;
    EXPECT_EQ(sets[i].surfaceColor, bases[i]);
    // Without shading options the ratios are 0.75 and the shadow offsets 0. Both values are exact
    // in binary, so comparing floats with EXPECT_EQ holds.
    EXPECT_EQ(p.shadowYRatio, 0.75f);
    EXPECT_EQ(p.shadeYRatio, 0.75f);
    EXPECT_EQ(p.shadowHueOffset, 0);
    EXPECT_EQ(p.shadowSatOffset, 0);
    std::vector<std::string> numbers;
    // The order is that of the arguments of `derive`; swapping two would still run but derive
    // other tones.
    for (const float value :
         {p.surfaceY, p.shadowYRatio, p.shadeYRatio, p.surfaceHue, p.shadowHueOffset,
          p.shadeHueOffset, p.surfaceSat, p.shadowSatOffset, p.shadeSatOffset}) {
      char text[32];
      // Nine significant digits are enough to bring any float back unchanged, so `derive` works
      // from the very parameters stored in the palette.
      std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
      numbers.push_back(text);
    }
    numbers.insert(numbers.begin(), "derive");
    const CliResult derived = RunCli(numbers);
    ASSERT_EQ(derived.status, 0) << derived.err;
    std::istringstream lines(derived.out);
    std::string surface, shadow, shade;
    // The surface line is read only to get past it; the surface was already compared with the base
    // colour above.
    std::getline(lines, surface);
    std::getline(lines, shadow);
    std::getline(lines, shade);
    // Builds the start of a line as `derive` prints it, such as "shadow 191 96 0 ". The closing
    // blank ends the last number, so that a blue of 12 does not match 120; whatever follows on the
    // line is left out of the comparison.
    auto levels = [](const std::string& tone, TColor color) {
      return tone + " " + std::to_string(RedOf(color)) + " " + std::to_string(GreenOf(color)) +
             " " + std::to_string(BlueOf(color)) + " ";
    };
    EXPECT_THAT(shadow, testing::StartsWith(levels("shadow", sets[i].shadowColor)));
    EXPECT_THAT(shade, testing::StartsWith(levels("shade", sets[i].shadeColor)));
  }
}

TEST(ImportCommandTest, ShadingOptionsSetTheShadowAndShade) {
  const TempFolder folder;
  WriteFileForTest(folder / "base.hex", "ff8000\n");
  // Each of the six options gets a value that differs from the default and from the other five, so
  // a mix-up of two options would show. "-20" and "-1" must be taken as values although they begin
  // like options, and "+15" must be read with its sign.
  const CliResult result =
      RunCli({"import", "--shadow-ratio", "0.5", "--shade-ratio", "0.8", "--shadow-hue", "-20",
              "--shade-hue", "+15", "--shadow-saturation", "0.25", "--shade-saturation", "-1",
              folder / "base.hex", folder / "out.tfp"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<ColorSet> sets = ColorSetsIn(folder / "out.tfp");
  ASSERT_EQ(sets.size(), 1u);
  const ToneParams& p = sets[0].params;
  // The values have been written to the palette and parsed again, so equality also asks that the
  // file keeps them without loss, even 0.8, which has no exact binary form.
  EXPECT_EQ(p.shadowYRatio, 0.5f);
  EXPECT_EQ(p.shadeYRatio, 0.8f);
  EXPECT_EQ(p.shadowHueOffset, -20);
  EXPECT_EQ(p.shadeHueOffset, 15);
  EXPECT_EQ(p.shadowSatOffset, 0.25f);
  EXPECT_EQ(p.shadeSatOffset, -1);
  // Derived afresh from the stored parameters: the shadow and shade in the file must be the ones
  // its parameters give, while the surface stays the exact input colour.
  const DerivedTones tones = DeriveTones(p);
  EXPECT_EQ(sets[0].surfaceColor, MakeColor(255, 128, 0));
  EXPECT_EQ(sets[0].shadowColor, ColorFromRgb(tones[kShadow].color));
  EXPECT_EQ(sets[0].shadeColor, ColorFromRgb(tones[kShade].color));
}

TEST(ImportCommandTest, InputsGoInOrderIntoANewOrAnAppendedPalette) {
  const TempFolder folder;
  WriteFileForTest(folder / "one.gpl", "GIMP Palette\n255 0 0\tred\n");
  WriteFileForTest(folder / "two.aco", ExampleAcoFile());
  WriteFileForTest(folder / "three.pal", "JASC-PAL\r\n0100\r\n1\r\n0 0 255\r\n");
  // Two inputs of different formats in one run; the last path is the output, and the sets must
  // follow the order of the arguments.
  ASSERT_EQ(RunCli({"import", folder / "one.gpl", folder / "two.aco", folder / "out.tfp"}).status,
            0);
  const std::optional<PaletteFile> fresh = ReadPaletteFile(ReadFileForTest(folder / "out.tfp"));
  ASSERT_TRUE(fresh);
  // An output that did not exist before gets the default background and scheme slots, as nothing
  // in the inputs supplies them.
  EXPECT_EQ(fresh->background, PaletteFile{}.background);
  EXPECT_EQ(fresh->schemeSlots, PaletteFile{}.schemeSlots);
  ASSERT_EQ(fresh->lines.size(), 2u);
  EXPECT_EQ(ParseColorSet(fresh->lines[0]).name, "red");
  EXPECT_EQ(ParseColorSet(fresh->lines[1]).name, "a");

  WriteFileForTest(folder / "kept.tfp", EditedPalette());
  const CliResult appended =
      RunCli({"import", "--append", folder / "three.pal", folder / "kept.tfp"});
  ASSERT_EQ(appended.status, 0) << appended.err;
  // Parsed from a second call to EditedPalette, because the append has already replaced the
  // contents of kept.tfp.
  const std::optional<PaletteFile> before = ReadPaletteFile(EditedPalette());
  const std::optional<PaletteFile> after = ReadPaletteFile(ReadFileForTest(folder / "kept.tfp"));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->background, before->background);
  EXPECT_EQ(after->schemeSlots, before->schemeSlots);
  // Also guards the next check, since std::equal with three iterators reads as many lines from
  // `after` as `before` has.
  ASSERT_EQ(after->lines.size(), before->lines.size() + 1);
  // Compares the raw lines, so sets that were already there must be kept character for character,
  // not merely parse to the same values.
  EXPECT_TRUE(std::equal(before->lines.begin(), before->lines.end(), after->lines.begin()));
  EXPECT_EQ(ParseColorSet(after->lines.back()).surfaceColor, MakeColor(0, 0, 255));
}

TEST(ImportCommandTest, ReportsConvertedColorsAndChangedNames) {
  const TempFolder folder;
  // The header: "ASEF", version 1.0 and a count of two blocks.
  std::string ase = Hex("41 53 45 46 00 01 00 00 00 00 00 02");
  // Each block has a type, a length and a body. Here the length 0x1E is 30 bytes: 2 for the name
  // length, 10 for five UTF-16 units with the closing zero, 4 for the model, 12 for three floats
  // and 2 for the colour type. Any edit to a name must change both lengths.
  ase +=
      Hex("00 01 00 00 00 1E 00 05 00 63 00 61 00 66 00 E9 00 00 52 47 42 20"
          "3F 80 00 00 00 00 00 00 00 00 00 00 00 02");  // "café", red
  ase +=
      Hex("00 01 00 00 00 1C 00 04 00 4C 00 61 00 62 00 00 4C 41 42 20"
          "3F 80 00 00 00 00 00 00 00 00 00 00 00 02");  // "Lab", L 100
  WriteFileForTest(folder / "in.ase", ase);
  const CliResult result = RunCli({"import", folder / "in.ase", folder / "out.tfp"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string path = (folder / "in.ase").string();
  // Notes go to standard output with status 0: the import worked, though not without changes. Each
  // note starts with the input's path and counts the colours or names concerned.
  EXPECT_EQ(result.out, path + ": Lab の色 1 個を RGB に変換しました。\n" + path +
                            ": 名前 1 個の、カラーセット名に使えない文字を \"?\" にしました。\n");
  const std::vector<ColorSet> sets = ColorSetsIn(folder / "out.tfp");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].name, "caf?");
  EXPECT_EQ(sets[1].surfaceColor, MakeColor(255, 255, 255));
}

TEST(ImportCommandTest, DamagedInputsGiveOneMessageAndNoOutput) {
  const std::string ase = ExampleAseFile();
  // `message` is only the part after the path, because the folder differs from case to case.
  struct Case {
    const char* name;
    const char* input;
    std::string bytes;
    std::string message;
  };
  // The numbers in the messages follow from the bytes. Cutting 10 bytes off the .ase leaves 18 of
  // its last block's 28. The .aco announces 5 swatches at offset 2, and only 6 of its 10 bytes
  // come after that count. The zip is a bare end record of 22 bytes, which is a valid archive
  // without entries.
  const Case cases[] = {
      {"truncated .ase", "in.ase", ase.substr(0, ase.size() - 10),
       " (オフセット 82 バイト): ブロックの長さ 28 バイトがファイルの残り 18 "
       "バイトを超えています。\n"},
      {".aco whose count exceeds its bytes", "in.aco", Hex("00 01 00 05 00 00 FF FF 00 00"),
       " (オフセット 2 バイト): スウォッチ 5 個分のデータがありません (残りは 6 バイトです)。\n"},
      {".gpl with letters for numbers", "in.gpl", "GIMP Palette\nRed 0 0\tred\n",
       " (2 行目): 色の値が 0 から 255 の整数ではありません: 'Red'。\n"},
      {"a zip that is no palette", "in.kpl", "PK\x05\x06" + std::string(18, '\0'),
       ": ZIP アーカイブに colorset.xml がありません。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder for each case, so the listing below shows only what this case left.
    const TempFolder folder;
    WriteFileForTest(folder / c.input, c.bytes);
    WriteFileForTest(folder / "good.gpl", "GIMP Palette\n1 2 3\n");
    const CliResult result =
        RunCli({"import", folder / "good.gpl", folder / c.input, folder / "out.tfp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tintfolio-cli: ファイル " + (folder / c.input).string() +
                              " を読み込めません" + c.message);
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_THAT(folder.Names(), ElementsAre("good.gpl", c.input));

    // With --append the output exists beforehand, so here the check is that its bytes stay as they
    // were.
    WriteFileForTest(folder / "out.tfp", "old");
    EXPECT_EQ(RunCli({"import", "--append", folder / c.input, folder / "out.tfp"}).status, 1);
    EXPECT_EQ(ReadFileForTest(folder / "out.tfp"), "old");
  }
}

TEST(ImportCommandTest, MistakesInTheCommandLineAreNamed) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.gpl", "GIMP Palette\n1 2 3\n");
  WriteFileForTest(folder / "in.png", "\x89PNG");
  // Status 2 stands for a mistake in the command line itself, status 1 for files that cannot be
  // read or opened. The messages are matched by their ends where the folder's path would come
  // first.
  const Refusal refusals[] = {
      {"output of another type",
       {"import", folder / "in.gpl", folder / "out.aco"},
       2,
       testing::EndsWith(
           "/out.aco' は Tintfolio パレットファイルの名前ではありません: 名前は .tfp で終わる必要が"
           "あります\n")},
      {"input of no readable type",
       {"import", folder / "in.png", folder / "out.tfp"},
       1,
       testing::EndsWith("/in.png を読み込めません: 中身も拡張子も読み込める種類 (.gpl, .ase, "
                         ".aco, .colors, .kpl, .hex, .pal) のものではありません。\n")},
      {"no output", {"import", folder / "in.gpl"}, 2, testing::EndsWith("\n")},
      {"a ratio out of range",
       {"import", "--shadow-ratio", "1.5", folder / "in.gpl", folder / "out.tfp"},
       2,
       testing::EndsWith("\n")},
      {"appending to a file that is missing",
       {"import", "--append", folder / "in.gpl", folder / "none.tfp"},
       1,
       testing::EndsWith(
           "tintfolio-cli: ファイル " + (folder / "none.tfp").string() + " は開けません。 " +
           JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " \n")},
  };
  ExpectRefusals(kJapanese, refusals);
  // Checked after all refusals together: none may have created an output, not even the missing
  // file named for appending.
  EXPECT_THAT(folder.Names(), ElementsAre("in.gpl", "in.png"));
}

TEST(ImportCommandTest, InputsAreReadByWhatTheyHold) {
  const TempFolder folder;
  // The extension and the contents disagree on purpose: a .colors name over a GIMP palette, and
  // .txt, which is no readable extension, over a JASC one. The first line of the contents decides.
  WriteFileForTest(folder / "Royal.colors", "GIMP Palette\nName: Royal\n65 105 225\troyal\n");
  WriteFileForTest(folder / "saved.txt", "JASC-PAL\n0100\n1\n1 2 3\n");
  const CliResult result =
      RunCli({"import", folder / "Royal.colors", folder / "saved.txt", folder / "out.tfp"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::vector<ColorSet> sets = ColorSetsIn(folder / "out.tfp");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].name, "royal");
  // The .pal format holds no names, so the set is named after its colour: 1 2 3 becomes #010203.
  EXPECT_EQ(sets[1].name, "#010203");
}

// ln -s in.gpl link.tfp; import in.gpl link.tfp would replace the input with the palette.
TEST(ImportCommandTest, AnOutputThatIsAnInputIsRefused) {
  const TempFolder folder;
  const std::string gpl = "GIMP Palette\n1 2 3\n";
  WriteFileForTest(folder / "in.gpl", gpl);
  // The link ends in .tfp and so passes the check on the output's name. Its path differs from the
  // input's, so comparing paths as text would not find that both are one file.
  std::filesystem::create_symlink(folder / "in.gpl", folder / "link.tfp");
  const CliResult result = RunCli({"import", folder / "in.gpl", folder / "link.tfp"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: ファイル \"" + (folder / "link.tfp").string() +
                            "\" には書き出せません。読み込むファイル \"" +
                            (folder / "in.gpl").string() + "\" と同じファイルです。\n");
  EXPECT_EQ(ReadFileForTest(folder / "in.gpl"), gpl);
}

// Names and colour models come from the file: a terminal must not take them as commands.
TEST(ImportCommandTest, NotesShowControlCharactersEscaped) {
  const TempFolder folder;
  std::string ase = Hex("41 53 45 46 00 01 00 00 00 00 00 01");
  // The four bytes of the colour model are a sequence that clears a terminal's screen. The length
  // 0x12 is 18: 2 for the name length, 2 for an empty name, 4 for the model and 10 for the rest.
  ase += Hex("00 01 00 00 00 12 00 01 00 00") + "\x1b[2J" + Hex("3F 80 00 00 00 00 00 00 00 02");
  WriteFileForTest(folder / "in\x1b]0;x\x07.ase", ase);
  const CliResult result = RunCli({"import", folder / "in\x1b]0;x\x07.ase", folder / "out.tfp"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The doubled backslashes stand for visible text: the note must show \x1b as four characters, in
  // the path as well as in the model. Skipping the only colour still counts as success.
  EXPECT_EQ(result.out, (folder / "in\\x1b]0;x\\x07.ase").string() +
                            ": 色モデル '\\x1b[2J' の色 1 個は RGB にできないため読み込みません"
                            "でした。\n");
}

// A script that retries a failed import must not append twice: a failure changes nothing.
TEST(ImportCommandTest, NotesThatCannotBePrintedLeaveTheOutputAsItWas) {
  const TempFolder folder;
  // The é cannot be kept in a set's name, which forces a note; without one there would be nothing
  // to print and no write to fail.
  WriteFileForTest(folder / "in.gpl", "GIMP Palette\n1 2 3\tcaf\xC3\xA9\n");
  WriteFileForTest(folder / "app.tfp", EditedPalette());
  const CliResult result =
      RunCli({"import", "--append", folder / "in.gpl", folder / "app.tfp"}, "/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: 標準出力に書き込めません\n");
  EXPECT_EQ(ReadFileForTest(folder / "app.tfp"), EditedPalette());
  const CliResult quiet = RunCli({"import", "--append", folder / "in.gpl", folder / "app.tfp"});
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  // Five sets from EditedPalette and one from the retry; a seventh would mean that the failed run
  // had appended as well.
  EXPECT_EQ(ColorSetsIn(folder / "app.tfp").size(), 6u);
}

}  // namespace
}  // namespace tintfolio
