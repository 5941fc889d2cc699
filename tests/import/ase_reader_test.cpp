#include "import/ase_reader.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "base/errors.h"
#include "export/byte_order.h"
#include "tests/import/swatch_printing.h"
#include "tests/support/error_message.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using Swatches = std::vector<ImportedSwatch>;
using Notes = std::vector<ImportNote>;
constexpr auto kConverted = ImportNote::Kind::kConverted;
constexpr auto kSkipped = ImportNote::Kind::kSkipped;

std::string Name(const std::u16string& name) {
  std::string bytes;
  AppendBigEndian(bytes, static_cast<std::uint32_t>(name.size() + 1), 2);
  for (const char16_t unit : name) AppendBigEndian(bytes, unit, 2);
  AppendBigEndian(bytes, 0, 2);
  return bytes;
}

std::string Block(std::uint32_t type, const std::string& body) {
  std::string bytes;
  AppendBigEndian(bytes, type, 2);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(body.size()), 4);
  return bytes + body;
}

std::string ColorEntry(const std::u16string& name, const char (&model)[5],
                       std::initializer_list<float> channels) {
  std::string body = Name(name) + std::string(model, 4);
  for (const float channel : channels) {
    AppendBigEndian(body, std::bit_cast<std::uint32_t>(channel), 4);
  }
  AppendBigEndian(body, 2, 2);
  return Block(0x0001, body);
}

std::string GroupStart(const std::u16string& name) { return Block(0xC001, Name(name)); }
std::string GroupEnd() { return Block(0xC002, ""); }

std::string AseFile(std::initializer_list<std::string> blocks) {
  std::string bytes = "ASEF";
  AppendBigEndian(bytes, 0x00010000, 4);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(blocks.size()), 4);
  for (const std::string& block : blocks) bytes += block;
  return bytes;
}

TEST(AseReaderTest, ReadsEntriesInOrderFlatteningGroups) {
  struct Case {
    const char* name;
    std::string bytes;
    Swatches swatches;
    Notes notes;
  };
  const Case cases[] = {
      {"as Tintfolio exports it",
       ExampleAseFile(),
       {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}},
       {}},
      {"groups flattened in file order",
       AseFile({ColorEntry(u"top", "RGB ", {1, 0, 0}), GroupStart(u"skin"),
                ColorEntry(u"light", "RGB ", {1, 0.8f, 0.6f}),
                ColorEntry(u"dark", "RGB ", {0.5f, 0.4f, 0.3f}), GroupEnd(),
                ColorEntry(u"after", "Gray", {0.5f})}),
       {{"top", 255, 0, 0},
        {"light", 255, 204, 153},
        {"dark", 128, 102, 77},
        {"after", 128, 128, 128}},
       {}},
      {"Lab and CMYK converted and noted",
       AseFile({ColorEntry(u"white", "LAB ", {1, 0, 0}), ColorEntry(u"red", "CMYK", {0, 1, 1, 0}),
                ColorEntry(u"black", "LAB ", {0, 0, 0}),
                ColorEntry(u"grey", "CMYK", {0, 0, 0, 0.5f})}),
       {{"white", 255, 255, 255}, {"red", 255, 0, 0}, {"black", 0, 0, 0}, {"grey", 128, 128, 128}},
       {{kConverted, "Lab", 2}, {kConverted, "CMYK", 2}}},
      {"unknown models left out and noted",
       AseFile({ColorEntry(u"odd", "HSV ", {0, 1, 1}), ColorEntry(u"ok", "RGB ", {0, 0, 1})}),
       {{"ok", 0, 0, 255}},
       {{kSkipped, "色モデル 'HSV '", 1}}},
      {"out-of-range channels clamped, Japanese and astral names",
       AseFile({ColorEntry(u"\u808C", "RGB ", {1.5f, -0.2f, 0.5f}),
                ColorEntry(u"\U0001F600", "RGB ", {0, 0, 0})}),
       {{"\xE8\x82\x8C", 255, 0, 128}, {"\xF0\x9F\x98\x80", 0, 0, 0}},
       {}},
      {"a block of another type passed over",
       AseFile({Block(0x0003, "xyz"), ColorEntry(u"ok", "RGB ", {0, 0, 1})}),
       {{"ok", 0, 0, 255}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwatchList list = ReadAseFile(c.bytes, "in.ase");
    EXPECT_EQ(list.swatches, c.swatches);
    EXPECT_EQ(list.notes, c.notes);
  }
}

TEST(AseReaderTest, DamagedFilesNameTheOffset) {
  const std::string example = ExampleAseFile();
  std::string longBlock = example;
  longBlock[17] = 0x7F;  // the last byte of the first block's length
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"truncated inside an entry", example.substr(0, 50),
       "ファイル in.ase を読み込めません (オフセット 48 バイト): ファイルが途中で終わっています (4 "
       "バイトが要るところに 2 バイトしかありません)。"},
      {"fewer blocks than counted", example.substr(0, 12 + 34),
       "ファイル in.ase を読み込めません (オフセット 46 バイト): ファイルが途中で終わっています (2 "
       "バイトが要るところに 0 バイトしかありません)。"},
      {"a block longer than the file", longBlock,
       "ファイル in.ase を読み込めません (オフセット 14 バイト): ブロックの長さ 127 "
       "バイトがファイルの残り 96 バイトを超えています。"},
      {"no signature", "ASEX" + example.substr(4),
       "ファイル in.ase を読み込めません (オフセット 0 バイト): Adobe "
       "スウォッチ交換ファイルではありません (先頭が \"ASEF\" ではありません)。"},
      {"a channel that is no number",
       AseFile({ColorEntry(u"x", "RGB ", {0, std::numeric_limits<float>::quiet_NaN(), 0})}),
       "ファイル in.ase を読み込めません (オフセット 32 バイト): 色の値が数ではありません (NaN "
       "または無限大)。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { ReadAseFile(c.bytes, "in.ase"); }), c.message);
  }
}

}  // namespace
}  // namespace tintfolio
