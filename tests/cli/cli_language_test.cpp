/*
 * Runs the command-line program under chosen language variables and compares its messages, errors
 * and help in English and Japanese. A test passes the variables and the arguments to
 * RunCliWithLanguage and checks the exit status, standard output and standard error that come back
 * in a CliResult. The first test settles which variable decides the language; the later ones take
 * kEnglish or kJapanese as given and look at the texts. Statuses do not depend on the language: 2
 * stands for a mistake in the command line, 1 for a file that cannot be used and 0 for success.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;
using testing::Not;

// `lighten` serves as a probe because it fails without any file, and its message shows which
// language was picked. The rows fix the order of precedence: LANGUAGE comes first, then LC_ALL,
// LC_MESSAGES and LANG. Japanese is the fallback, so C, POSIX and French locales give it too.
TEST(CliLanguageTest, EnglishForEnglishLocalesJapaneseOtherwise) {
  struct Case {
    const char* name;
    // Entries of the form NAME=value; the empty list is the case with no language variable at all.
    std::vector<std::string> language;
    // False covers both a request for Japanese and the fallback to it, which look the same from
    // outside.
    bool english;
  };
  // With LANGUAGE=fr:ja:en the list is walked from the left: there are no French texts, Japanese
  // is the next entry and has texts, so it wins over both the later `en` and the English LANG.
  // LANGUAGE=:: holds nothing but empty entries, so the choice passes on to LANG.
  const Case cases[] = {
      {"english locale", {"LANG=en_US.UTF-8"}, true},
      {"british english", {"LANG=en_GB.UTF-8"}, true},
      {"japanese locale", {"LANG=ja_JP.UTF-8"}, false},
      {"C locale", {"LANG=C"}, false},
      {"C.UTF-8", {"LANG=C.UTF-8"}, false},
      {"POSIX", {"LANG=POSIX"}, false},
      {"no language variable", {}, false},
      {"a locale we have no texts for", {"LANG=fr_FR.UTF-8"}, false},
      {"LANGUAGE before the locale", {"LANGUAGE=en:ja", "LANG=ja_JP.UTF-8"}, true},
      {"the first of LANGUAGE we have", {"LANGUAGE=fr:ja:en", "LANG=en_US.UTF-8"}, false},
      {"LC_ALL before LANG", {"LC_ALL=en_US.UTF-8", "LANG=ja_JP.UTF-8"}, true},
      {"LC_MESSAGES before LANG", {"LC_MESSAGES=ja_JP.UTF-8", "LANG=en_US.UTF-8"}, false},
      {"LC_ALL before LC_MESSAGES", {"LC_ALL=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"}, false},
      {"an empty LANGUAGE counts as none", {"LANGUAGE=", "LANG=en_US.UTF-8"}, true},
      {"so do its empty entries", {"LANGUAGE=::", "LANG=en_US.UTF-8"}, true},
  };
  for (const Case& c : cases) {
    // Names the row in a failure report, since the expectations below are shared by all rows.
    SCOPED_TRACE(c.name);
    const CliResult result = RunCliWithLanguage(c.language, {"lighten"});
    EXPECT_EQ(result.status, 2);
    // The whole text is compared, list of subcommands included. Adding, renaming or reordering a
    // subcommand means changing this list in both languages, in the test below and in the derive
    // tests.
    EXPECT_EQ(
        result.err,
        c.english
            ? "tintfolio-cli: 'lighten' is not a subcommand; the subcommands are check, derive, "
              "export, extract, import, krita, match, render, send, show, sheet\n"
            : "tintfolio-cli: 'lighten' というサブコマンドはありません。サブコマンドは "
              "check, derive, export, extract, import, krita, match, render, send, show, sheet "
              "です\n");
  }
}

// Pairs the same mistake in both languages, so that a text changed in one of them is noticed. The
// rows cover files that fail while being read (status 1) and arguments refused by the command line
// (status 2).
TEST(CliLanguageTest, ErrorsInEitherLanguage) {
  const TempFolder folder;
  // One line where a palette needs seven, which is where the "only 1" of the expected message
  // comes from.
  WriteFileForTest(folder / "short.tfp", "12632256\n");
  WriteFileForTest(folder / "bad.gpl", "GIMP Palette\nRed 0 0\tred\n");
  // Three integers within 0 to 255 make a proper color line, so the rows that use this file are
  // about their arguments and not about its content.
  WriteFileForTest(folder / "in.gpl", "GIMP Palette\n1 2 3\n");
  // This file is not created. The paths are kept as strings because the messages quote them as
  // they were passed.
  const std::string missing = (folder / "none.tfp").string();
  const std::string shortFile = (folder / "short.tfp").string();
  const std::string badGpl = (folder / "bad.gpl").string();
  const std::string in = (folder / "in.gpl").string();
  const std::string out = (folder / "out.tfp").string();
  struct Case {
    const char* name;
    std::vector<std::string> language;
    std::vector<std::string> arguments;
    int status;
    // Without the program's name in front and the line end behind; the loop adds both.
    std::string err;
  };
  // The Japanese text for a file that cannot be opened ends in a blank after the reason, and the
  // exact comparison includes that blank. Numbers in the texts come from the input: `import` with
  // one path reports 1 argument of the 2 it needs. A refused value is quoted as typed, with the
  // option or parameter it belongs to in front.
  const Case cases[] = {
      {"cannot open, English",
       kEnglish,
       {"show", missing},
       1,
       "Cannot open the file " + missing + ": No such file or directory"},
      {"cannot open, Japanese",
       kJapanese,
       {"show", missing},
       1,
       "ファイル " + missing + " は開けません。 " +
           JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " "},
      {"no palette, English",
       kEnglish,
       {"show", shortFile},
       1,
       "The file \"" + shortFile +
           "\" is not a palette: it needs at least 7 lines but has only 1."},
      {"no palette, Japanese",
       kJapanese,
       {"show", shortFile},
       1,
       "ファイル \"" + shortFile +
           "\" はパレットではありません。7 行以上が必要ですが、1 行しか"
           "ありません。"},
      {"damaged import, English",
       kEnglish,
       {"import", badGpl, out},
       1,
       "Cannot read the file " + badGpl +
           " (line 2): a color value is not an integer from 0 to 255: 'Red'."},
      {"damaged import, Japanese",
       kJapanese,
       {"import", badGpl, out},
       1,
       "ファイル " + badGpl +
           " を読み込めません (2 行目): 色の値が 0 から 255 の整数ではありません: "
           "'Red'。"},
      {"no subcommand, English",
       kEnglish,
       {},
       2,
       "A subcommand is required; the subcommands are check, derive, export, extract, import, "
       "krita, match, render, send, show, sheet"},
      {"no subcommand, Japanese",
       kJapanese,
       {},
       2,
       "サブコマンドがありません。サブコマンドは check, derive, export, extract, import, krita, "
       "match, render, send, show, sheet です"},
      {"missing argument, English", kEnglish, {"export", "in.tfp"}, 2, "OUTPUT is required"},
      {"missing argument, Japanese", kJapanese, {"export", "in.tfp"}, 2, "OUTPUT がありません"},
      {"too few arguments, English",
       kEnglish,
       {"import", in},
       2,
       "INPUT... OUTPUT: needs at least 2 arguments but got 1"},
      {"too few arguments, Japanese",
       kJapanese,
       {"import", in},
       2,
       "INPUT... OUTPUT: 引数が 2 個以上必要ですが、1 個しかありません"},
      {"unknown option, English",
       kEnglish,
       {"show", "--bogus"},
       2,
       "'--bogus' is not an option or argument of this command"},
      {"unknown option, Japanese",
       kJapanese,
       {"show", "--bogus"},
       2,
       "'--bogus' はこのコマンドのオプションでも引数でもありません"},
      {"no type to write, English",
       kEnglish,
       {"export", "in.tfp", "out.png"},
       2,
       "OUTPUT: 'out.png' does not name a type to write: use .tfp, .aco, .ase, .colors, .bmp, "
       ".gpl, .kpl or .cls"},
      {"not a number, English",
       kEnglish,
       {"derive", "red", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       2,
       "SURFACE_Y: 'red' is not a number"},
      {"not a number, Japanese",
       kJapanese,
       {"derive", "red", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       2,
       "SURFACE_Y: 'red' は数ではありません"},
      {"out of range, English",
       kEnglish,
       {"import", "--shadow-hue", "200", in, out},
       2,
       "--shadow-hue: '200' is not a number from -180 to 180"},
      {"out of range, Japanese",
       kJapanese,
       {"import", "--shadow-hue", "200", in, out},
       2,
       "--shadow-hue: '200' は -180 から 180 までの数ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCliWithLanguage(c.language, c.arguments);
    EXPECT_EQ(result.status, c.status);
    // A failed command leaves standard output empty, so a script reading it cannot take a message
    // for data.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "tintfolio-cli: " + c.err + "\n");
  }
}

// The data lines are for scripts and stay as they are; a line that does not parse carries its
// message in the language of the others.
TEST(CliLanguageTest, ShowListsTheSameDataInEitherLanguage) {
  const TempFolder folder;
  WriteFileForTest(folder / "p.tfp", ExamplePaletteFile() + "0x1,oops\r\n");
  const std::string path = (folder / "p.tfp").string();
  const CliResult english = RunCliWithLanguage(kEnglish, {"show", path});
  const CliResult japanese = RunCliWithLanguage(kJapanese, {"show", path});

  // Sets are numbered from 0, so the bad second set is "set 1". What stands before that marker is
  // the data that has to be the same in both languages. If the marker were missing, `find` would
  // return npos, the prefix would be the whole output, and the comparison of the Japanese
  // remainder would fail.
  const std::string data = japanese.out.substr(0, japanese.out.find("set 1 error "));
  // Without this check an empty prefix would pass the next comparison trivially.
  EXPECT_THAT(data, testing::StartsWith("background "));
  EXPECT_EQ(english.out.substr(0, data.size()), data);
  // The rest of the output has to be this one line, so the bad set is reported in its place and
  // nothing follows it.
  EXPECT_EQ(english.out.substr(data.size()),
            "set 1 error File \"" + path + "\", line 9, field 2: 'oops' is not an integer\n");
  EXPECT_EQ(japanese.out.substr(data.size()),
            "set 1 error ファイル \"" + path +
                "\" の 9 行目の 2 番目の項目: 'oops' は整数ではありません\n");
  // Standard error carries the summary. Of the two color sets the example parses and the appended
  // one does not, hence 1 of 2; the Japanese sentence gives the total before the count.
  EXPECT_EQ(english.err, "tintfolio-cli: 1 of 2 color-set lines do not parse\n");
  EXPECT_EQ(japanese.err, "tintfolio-cli: カラーセットの行 2 行のうち 1 行を読み取れません\n");
}

TEST(CliLanguageTest, HelpInEitherLanguage) {
  struct Case {
    const char* name;
    std::vector<std::string> language;
    std::vector<std::string> arguments;
    // Pieces that must occur somewhere in the help; the layout between them is left free.
    std::vector<std::string> shows;
    // Words of the other language. They catch a help text that is translated in part, which the
    // list above would let through.
    std::vector<std::string> hides;
  };
  // A heading written with a line break on both sides matches only where it stands alone on its
  // line. Option names and the hint "TEXT:NUMBER in [-180 - 180]" are the same in both languages,
  // while REQUIRED and the headings are translated.
  const Case cases[] = {
      {"overview, English",
       kEnglish,
       {"--help"},
       {"Tintfolio's color-set tools for scripts and pipelines.",
        "Usage: tintfolio-cli [OPTIONS] SUBCOMMAND", "\nOptions:\n",
        "Print this help message and exit", "Display program version information and exit",
        "\nSubcommands:\n", "Derive the surface, shadow and shade of nine tone parameters."},
       {"使い方"}},
      {"overview, Japanese",
       kJapanese,
       {"--help"},
       {"スクリプトやパイプラインから使う Tintfolio のカラーセットツール。",
        "使い方: tintfolio-cli [オプション] サブコマンド", "\nオプション:\n",
        "このヘルプを表示して終了します", "バージョンを表示して終了します", "\nサブコマンド:\n",
        "9 つの色調パラメーターから表面・影・陰の色を求めます。",
        "Tintfolio パレットファイル (.tfp) のパレットを、OUTPUT の拡張子が示す種類で保存します:",
        ".tfp、.aco、.ase、.colors、.bmp、.gpl、.kpl、.cls (.tfp ならパレットを書き直します)。"},
       {"Usage", "Options", "Subcommands", "Derive the", "Save the palette", "List what"}},
      {"a subcommand, English",
       kEnglish,
       {"import", "--help"},
       {"Usage: tintfolio-cli import [OPTIONS] INPUT... OUTPUT", "\nPositionals:\n", "REQUIRED",
        "--shade-hue TEXT:NUMBER in [-180 - 180]", "shade hue minus shadow hue, in degrees",
        "add the color sets to the palette in OUTPUT instead of replacing it"},
       {"使い方", "必須"}},
      {"a subcommand, Japanese",
       kJapanese,
       {"import", "--help"},
       {"使い方: tintfolio-cli import [オプション] INPUT... OUTPUT", "\n引数:\n", "必須",
        "--shade-hue TEXT:NUMBER in [-180 - 180]", "陰の色相から影の色相を引いた差 (度)",
        "OUTPUT のパレットを置き換えず、その後ろにカラーセットを追加します"},
       {"Usage", "Positionals", "REQUIRED", "shade hue minus", "add the color sets"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCliWithLanguage(c.language, c.arguments);
    // Help that was asked for is a success and goes to standard output, unlike a call without a
    // subcommand, which ends with status 2.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const std::string& text : c.shows) EXPECT_THAT(result.out, HasSubstr(text));
    for (const std::string& text : c.hides) EXPECT_THAT(result.out, Not(HasSubstr(text)));
  }
}

}  // namespace
}  // namespace tintfolio
