/*
 * Turns the record of sent palettes into lines of text and back. Writing runs from WriteSendRecord
 * through FormatSendRecord to ReplaceFile; reading runs from ReadSendRecord through
 * ParseSendRecord, which cuts the bytes into lines and hands those after the header to AddEntry.
 * The first field of a line picks the reader for the rest. A reader reports a bad line by its
 * return value instead of throwing, and ParseSendRecord turns that into a message in `dropped` and
 * goes on.
 */
#include "send/send_record.h"

#include <array>
#include <cstdio>
#include <optional>
#include <system_error>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

constexpr std::string_view kHeader = "Tintfolio sent palettes 1";
constexpr std::string_view kWrittenKind = "written";
constexpr std::string_view kLinkKind = "link";

// Tabs separate the fields and line feeds the lines; a backslash starts an escape.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      // The backslash has to be escaped too, or a name holding a backslash followed by t would
      // read back as a tab.
      case '\\':
        escaped += "\\\\";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Undoes Escaped. An escape that Escaped does not write gives nullopt, so that a damaged path is
// dropped instead of being taken for another one.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    // Steps onto the character after the backslash; a backslash at the very end has none.
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        plain += '\\';
        break;
      case 't':
        plain += '\t';
        break;
      case 'n':
        plain += '\n';
        break;
      case 'r':
        plain += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return plain;
}

std::string Hex(std::uint64_t value) {
  // Sixteen digits and the terminating NUL.
  std::array<char, 17> text{};
  std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
  return text.data();
}

// Takes just what Hex writes: sixteen lower-case digits. At four bits each they fill the 64 bits
// exactly, so the shift loses nothing; a final 1f on zeros gives 1, then 1 * 16 + 15 = 31.
std::optional<std::uint64_t> ParseHex(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<std::uint64_t>(digit);
  }
  return value;
}

// Returns at least one part, even for empty text, which is why callers may use back() and [0]
// unchecked. The parts point into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string DroppedLine(const std::filesystem::path& source, std::size_t lineNumber) {
  const std::string file = FullPath(source);
  const std::string line = std::to_string(lineNumber);
  return Localized(
      "送ったパレットの記録 \"" + file + "\" の " + line + " 行目は読み取れないため、除きました",
      "The record of sent palettes \"" + file + "\" is damaged at line " + line +
          ": that line was left out");
}

std::optional<std::string> UnescapedPath(std::string_view field) {
  std::optional<std::string> path = Unescaped(field);
  if (path && path->empty()) return std::nullopt;
  return path;
}

bool AddWritten(SendRecord& record, const std::vector<std::string_view>& fields) {
  if (fields.size() != 4) return false;
  const std::optional<std::uint64_t> fingerprint = ParseHex(fields[1]);
  const std::optional<std::string> target = UnescapedPath(fields[2]);
  const std::optional<std::string> palette = UnescapedPath(fields[3]);
  if (!fingerprint || !target || !palette) return false;
  // Stored only once the whole line has been read, so a bad line leaves no half entry. A second
  // line for the same target replaces the first.
  record.written[*target] = {*fingerprint, *palette};
  return true;
}

bool AddLink(SendRecord& record, const std::vector<std::string_view>& fields) {
  if (fields.size() != 3 || fields[1].empty()) return false;
  const std::optional<std::string> palette = UnescapedPath(fields[2]);
  if (!palette) return false;
  // Lines for the same palette add up, one program each; a repeated one changes nothing.
  record.links[*palette].emplace(fields[1]);
  return true;
}

// Adds one line's entry; false when the line is none the format knows.
bool AddEntry(SendRecord& record, std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  if (fields[0] == kWrittenKind) return AddWritten(record, fields);
  if (fields[0] == kLinkKind) return AddLink(record, fields);
  return false;
}

}  // namespace

std::uint64_t ContentFingerprint(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    // Without the cast a byte above 0x7F would be negative where char is signed and would flip the
    // upper bits too, giving a different fingerprint there.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::filesystem::path SendRecordPath(const SendEnvironment& environment) {
  return environment.configHome / "Tintfolio" / "sent-palettes";
}

std::string FormatSendRecord(const SendRecord& record) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [path, copy] : record.written) {
    text += std::string(kWrittenKind) + '\t' + Hex(copy.fingerprint) + '\t' + Escaped(path) + '\t' +
            Escaped(copy.palette) + '\n';
  }
  for (const auto& [path, programs] : record.links) {
    for (const std::string& program : programs) {
      text += std::string(kLinkKind) + '\t' + program + '\t' + Escaped(path) + '\n';
    }
  }
  return text;
}

SendRecord ParseSendRecord(std::string_view bytes, const std::filesystem::path& source) {
  std::vector<std::string_view> lines = Split(bytes, '\n');
  // The line feed after the last entry leaves an empty part behind, which is no damaged line.
  if (lines.back().empty()) lines.pop_back();
  SendRecord record;
  if (lines.empty() || lines.front() != kHeader) record.dropped.push_back(DroppedLine(source, 1));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!AddEntry(record, lines[i])) record.dropped.push_back(DroppedLine(source, i + 1));
  }
  return record;
}

SendRecord ReadSendRecord(const std::filesystem::path& path) {
  std::error_code error;
  // Only a file known to be absent counts as an empty record. When the check itself fails,
  // ReadWholeFile is left to raise the reason.
  if (!std::filesystem::exists(path, error) && !error) return {};
  return ParseSendRecord(ReadWholeFile(path), path);
}

void WriteSendRecord(const std::filesystem::path& path, const SendRecord& record) {
  std::error_code ignored;
  // A failure here shows up in ReplaceFile, which cannot create a file in a missing folder and
  // raises the reason.
  std::filesystem::create_directories(path.parent_path(), ignored);
  ReplaceFile(path, FormatSendRecord(record));
}

}  // namespace tintfolio
