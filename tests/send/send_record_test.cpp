/*
 * Checks the text that a record of sent palettes is kept in: how it is formatted and parsed, where
 * its file lives, and the fingerprint stored with each written file. In a record, `written` maps a
 * file to its fingerprint and palette, and `links` maps a palette to its programs. The expected
 * text, paths and messages are spelled out whole, so a change to the format shows here.
 */
#include "send/send_record.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

TEST(SendRecordTest, IsWrittenAsTabSeparatedLines) {
  SendRecord record;
  // The leading 0 must stay in the text: a fingerprint takes 16 lower-case digits, and a shorter
  // one is refused on reading.
  record.written["/d/krita/palettes/skin.kpl"] = {0x0123456789abcdefULL, "/home/u/skin.tfp"};
  // Given as krita, gimp but written as gimp, krita, because the programs are held in a sorted
  // set.
  record.links["/home/u/skin.tfp"] = {"krita", "gimp"};
  EXPECT_EQ(FormatSendRecord(record),
            "Tintfolio sent palettes 1\n"
            "written\t0123456789abcdef\t/d/krita/palettes/skin.kpl\t/home/u/skin.tfp\n"
            "link\tgimp\t/home/u/skin.tfp\n"
            "link\tkrita\t/home/u/skin.tfp\n");
}

TEST(SendRecordTest, AnyPathReadsBackAsItWas) {
  SendRecord record;
  // Tabs and line feeds separate fields and lines, so inside a path they must be escaped. The path
  // with a real backslash before a `t` must not come back with a tab, and the \xff\xfe bytes are
  // not valid UTF-8.
  for (const std::string path : {"/a b/c.gpl", "/tab\there.gpl", "/line\nfeed\r.gpl",
                                 "/back\\slash\\t.gpl", "/\xff\xfe bytes.kpl", "/肌.gpl"}) {
    record.written[path] = {ContentFingerprint(path), path + ".tfp"};
    record.links[path] = {"inkscape"};
  }
  EXPECT_EQ(ParseSendRecord(FormatSendRecord(record), "r"), record);
}

TEST(SendRecordTest, ADamagedLineIsLeftOutAndNamedAndTheOthersKept) {
  struct Case {
    const char* name;
    std::string bytes;
    int line;
  };
  // Appended to each case's bytes, which therefore end in a line feed. Reading must go on past the
  // damage to reach this line, even when the header is what is missing.
  const std::string kept = "link\tgimp\t/kept.tfp\n";
  const Case cases[] = {
      {"a blank first line", "\n", 1},
      {"no header", "written\t0123456789abcdef\t/p.gpl\t/p.tfp\n", 1},
      {"an unknown kind", "Tintfolio sent palettes 1\nsent\tkrita\t/p\n", 2},
      {"a short fingerprint", "Tintfolio sent palettes 1\nwritten\t0123\t/p.gpl\t/p.tfp\n", 2},
      {"an upper-case fingerprint",
       "Tintfolio sent palettes 1\nwritten\t0123456789ABCDEF\t/p.gpl\t/p.tfp\n", 2},
      {"a written file without its palette",
       "Tintfolio sent palettes 1\nwritten\t0123456789abcdef\t/p.gpl\n", 2},
      {"a written file of an empty palette path",
       "Tintfolio sent palettes 1\nwritten\t0123456789abcdef\t/p.gpl\t\n", 2},
      {"a missing field", "Tintfolio sent palettes 1\nlink\t/p\n", 2},
      {"an extra field", "Tintfolio sent palettes 1\nlink\tkrita\t/p\tx\n", 2},
      {"an unknown escape", "Tintfolio sent palettes 1\nlink\tkrita\t/p\\x\n", 2},
      {"a trailing backslash", "Tintfolio sent palettes 1\nlink\tkrita\t/p\\\n", 2},
      {"an empty path", "Tintfolio sent palettes 1\nlink\tkrita\t\n", 2},
      {"an empty program", "Tintfolio sent palettes 1\nlink\t\t/p\n", 2},
      {"a later line", "Tintfolio sent palettes 1\nlink\tkrita\t/p\n\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SendRecord record = ParseSendRecord(c.bytes + kept, "/c/sent");
    EXPECT_EQ(record.dropped, std::vector<std::string>{"送ったパレットの記録 \"/c/sent\" の " +
                                                       std::to_string(c.line) +
                                                       " 行目は読み取れないため、除きました"});
    EXPECT_EQ(record.links.at("/kept.tfp"), std::set<std::string>{"gimp"});
  }
  // An empty text has no line to drop, yet the missing header is still reported once.
  EXPECT_EQ(ParseSendRecord("", "/c/sent").dropped.size(), 1u);
}

TEST(SendRecordTest, LivesInTheConfigFolderAndStartsEmpty) {
  const TempFolder folder;
  SendEnvironment environment;
  environment.configHome = folder / "config";
  const std::filesystem::path path = SendRecordPath(environment);
  EXPECT_EQ(path, folder / "config/Tintfolio/sent-palettes");
  EXPECT_EQ(ReadSendRecord(path), SendRecord());

  SendRecord record;
  record.links["/p.tfp"] = {"mypaint"};
  // The test creates neither `config` nor `Tintfolio` itself.
  WriteSendRecord(path, record);
  EXPECT_EQ(ReadSendRecord(path), record);
}

TEST(SendRecordTest, FingerprintIsFnv1a) {
  EXPECT_EQ(ContentFingerprint(""), 0xcbf29ce484222325ULL);
  // One byte is enough to tell FNV-1a, which XORs before it multiplies, from FNV-1, which
  // multiplies first.
  EXPECT_EQ(ContentFingerprint("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(ContentFingerprint("foobar"), 0x85944171f73967e8ULL);
}

}  // namespace
}  // namespace tintfolio
