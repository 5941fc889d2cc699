#include "import/kpl_reader.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "base/message_language.h"
#include "import/color_models.h"
#include "import/damaged_file.h"
#include "import/text_lines.h"
#include "import/unicode_text.h"
#include "import/zip_entry.h"

namespace tintfolio {
namespace {

constexpr std::string_view kColorSetXml = "colorset.xml";

struct Entry {
  ImportedSwatch swatch;
  // Row, then column: entries without a position sort after all others.
  std::pair<long, long> position{std::numeric_limits<long>::max(),
                                 std::numeric_limits<long>::max()};
  bool hasColor = false;
  bool hasUnknownModel = false;
};

using Group = std::vector<Entry>;

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// The value of attribute `name`, or nothing.
std::optional<std::string_view> Attribute(const XML_Char** attributes, std::string_view name) {
  for (; attributes[0] != nullptr; attributes += 2) {
    if (name == attributes[0]) return std::string_view(attributes[1]);
  }
  return std::nullopt;
}

// Collects the entries of colorset.xml. Expat calls it back from C code, through which no
// exception may pass: the first problem is kept, the parser stopped, and the caller raises it.
class ColorSetParser {
 public:
  explicit ColorSetParser(const std::string& fileName)
      : fileName_(fileName), parser_(XML_ParserCreate(nullptr)) {
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_.get(), this);
    XML_SetElementHandler(parser_.get(), &ColorSetParser::OnStart, &ColorSetParser::OnEnd);
    XML_SetEntityDeclHandler(parser_.get(), &ColorSetParser::OnEntityDeclaration);
  }

  // One piece of the text after the other; raises the first problem as soon as it is met.
  void Parse(std::string_view xml) { ParsePiece(xml, XML_FALSE); }

  SwatchList Finish() {
    ParsePiece({}, XML_TRUE);
    return Flattened();
  }

 private:
  void ParsePiece(std::string_view xml, XML_Bool isFinal) {
    const bool parsed = XML_Parse(parser_.get(), xml.data(), static_cast<int>(xml.size()),
                                  isFinal) == XML_STATUS_OK;
    if (problem_) throw *problem_;
    if (!parsed) {
      Fail(XML_GetCurrentLineNumber(parser_.get()),
           Localized("XML として読めません (", "not readable as XML (") +
               XML_ErrorString(XML_GetErrorCode(parser_.get())) + ")");
      throw *problem_;
    }
  }

  static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    static_cast<ColorSetParser*>(self)->Start(name, attributes);
  }
  static void XMLCALL OnEnd(void* self, const XML_Char*) {
    static_cast<ColorSetParser*>(self)->End();
  }
  // No palette declares entities; refusing them refuses every text that expands to far more
  // than the file holds.
  static void XMLCALL OnEntityDeclaration(void* self, const XML_Char*, int, const XML_Char*, int,
                                          const XML_Char*, const XML_Char*, const XML_Char*,
                                          const XML_Char*) {
    auto* parser = static_cast<ColorSetParser*>(self);
    parser->Fail(parser->Line(),
                 Localized("XML のエンティティを宣言しています", "it declares XML entities"));
  }

  void Start(std::string_view name, const XML_Char** attributes) {
    ++depth_;
    if (problem_) return;
    if (depth_ == 1) {
      if (name != "ColorSet" && name != "Colorset") {
        const std::string element = Excerpt(ValidUtf8(name));
        Fail(Line(),
             Localized("Krita パレットではありません (最上位の要素が ColorSet ではなく " + element +
                           " です)",
                       "not a Krita palette (the top element is " + element + ", not ColorSet)"));
      }
      return;
    }
    if (entryDepth_ == 0) return StartOutsideEntry(name, attributes);
    if (depth_ == entryDepth_ + 1) StartInsideEntry(name, attributes);
  }

  void StartOutsideEntry(std::string_view name, const XML_Char** attributes) {
    const bool inRoot = depth_ == 2;
    const bool inGroup = depth_ == 3 && groupDepth_ == 2;
    if (inRoot && name == "Group") {
      groups_.emplace_back();
      groupDepth_ = depth_;
    } else if ((inRoot || inGroup) && name == "ColorSetEntry") {
      if (++entryCount_ > kMaxImportColors) return Fail(Line(), TooManyColors());
      entryDepth_ = depth_;
      entryLine_ = Line();
      Entry entry;
      entry.swatch.name = ValidUtf8(Attribute(attributes, "name").value_or(""));
      (inGroup ? groups_.back() : groups_.front()).push_back(entry);
      currentGroup_ = inGroup ? groups_.size() - 1 : 0;
    }
  }

  void StartInsideEntry(std::string_view name, const XML_Char** attributes) {
    Entry& entry = groups_[currentGroup_].back();
    if (name == "Position") {
      const std::optional<long> row = Integer(Attribute(attributes, "row"));
      const std::optional<long> column = Integer(Attribute(attributes, "column"));
      if (row && column) entry.position = {*row, *column};
      return;
    }
    if (entry.hasColor) return;
    entry.hasColor = true;
    if (const std::optional<Rgb8> color = Color(name, attributes)) {
      entry.swatch.r = color->r;
      entry.swatch.g = color->g;
      entry.swatch.b = color->b;
    } else {
      AddNote(notes_, ImportNote::Kind::kSkipped,
              Localized("色モデル " + Excerpt(ValidUtf8(name)),
                        "color model " + Excerpt(ValidUtf8(name))));
      entry.hasUnknownModel = true;
    }
  }

  void End() {
    if (depth_ == entryDepth_) EndEntry();
    if (depth_ == groupDepth_) groupDepth_ = 0;
    --depth_;
  }

  void EndEntry() {
    entryDepth_ = 0;
    Group& group = groups_[currentGroup_];
    if (group.back().hasUnknownModel) {
      group.pop_back();
    } else if (!group.back().hasColor) {
      Fail(entryLine_, Localized("ColorSetEntry に色がありません", "a ColorSetEntry has no color"));
    }
  }

  // Nothing when the model is not one this reader converts.
  std::optional<Rgb8> Color(std::string_view model, const XML_Char** attributes) {
    auto value = [&](std::string_view name) { return Number(attributes, name); };
    if (model == "RGB" || model == "sRGB") return RgbFromUnits(value("r"), value("g"), value("b"));
    if (model == "Gray") {
      const double grey = value("g");
      return RgbFromUnits(grey, grey, grey);
    }
    if (model == "CMYK") {
      AddNote(notes_, ImportNote::Kind::kConverted, "CMYK");
      return RgbFromCmyk(value("c"), value("m"), value("y"), value("k"));
    }
    if (model == "Lab") {
      AddNote(notes_, ImportNote::Kind::kConverted, "Lab");
      return RgbFromLab(value("L"), value("a"), value("b"));
    }
    if (model == "XYZ") {
      AddNote(notes_, ImportNote::Kind::kConverted, "XYZ");
      return RgbFromXyz(value("x"), value("y"), value("z"));
    }
    return std::nullopt;
  }

  // A decimal number a 32-bit float holds, as Krita keeps channels; a missing or bad one is a
  // problem, and reads as 0.
  double Number(const XML_Char** attributes, std::string_view name) {
    const std::optional<std::string_view> text = Attribute(attributes, name);
    if (!text) {
      Fail(Line(), Localized("属性 " + std::string(name) + " がありません",
                             "the attribute " + std::string(name) + " is missing"));
      return 0;
    }
    const std::string_view word = TrimBlanks(*text);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
        !(std::abs(number) <= std::numeric_limits<float>::max())) {
      Fail(Line(), Localized("属性 " + std::string(name) + " が数ではありません: ",
                             "the attribute " + std::string(name) + " is not a number: ") +
                       Excerpt(ValidUtf8(*text)));
      return 0;
    }
    return number;
  }

  static std::optional<long> Integer(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    long number = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return number;
  }

  SwatchList Flattened() {
    SwatchList list;
    list.notes = std::move(notes_.notes);
    for (Group& group : groups_) {
      std::ranges::stable_sort(group, {}, &Entry::position);
      for (Entry& entry : group) list.swatches.push_back(std::move(entry.swatch));
    }
    return list;
  }

  std::size_t Line() const { return XML_GetCurrentLineNumber(parser_.get()); }

  void Fail(std::size_t line, const std::string& reason) {
    if (problem_) return;
    problem_ = DamagedFile(fileName_, std::string(kColorSetXml) + " " + LinePlace(line), reason);
    XML_StopParser(parser_.get(), XML_FALSE);
  }

  const std::string& fileName_;
  std::unique_ptr<XML_ParserStruct, ParserDeleter> parser_;
  std::optional<DamagedFileError> problem_;
  std::vector<Group> groups_ = std::vector<Group>(1);  // the entries outside groups first
  SwatchList notes_;
  std::size_t currentGroup_ = 0;
  int depth_ = 0;
  int groupDepth_ = 0;
  int entryDepth_ = 0;
  std::size_t entryLine_ = 0;
  std::size_t entryCount_ = 0;
};

}  // namespace

SwatchList ReadKplFile(std::string_view bytes, const std::string& fileName) {
  ColorSetParser parser(fileName);
  ReadZipEntry(bytes, kColorSetXml, fileName,
               [&parser](std::string_view xml) { parser.Parse(xml); });
  return parser.Finish();
}

}  // namespace tintfolio
