#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>

#include "base/errors.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == kNoHandle) {
      throw Error(
          Localized(std::string("テキストを ") + from + " から " + to + " に変換できません。",
                    std::string("Cannot convert text from ") + from + " to " + to + "."));
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // With a replacement, every input byte that starts no convertible sequence is replaced;
  // without one, such a byte makes the whole conversion fail.
  std::optional<std::string> Convert(std::string_view input,
                                     std::optional<std::string_view> replacement) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // whatever a failed conversion left
    std::string output;
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::array<char, 4096> buffer;
    while (inLeft > 0) {
      char* out = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
      output.append(buffer.data(), out);
      if (result != kFailed || errno == E2BIG) continue;
      if (!replacement) return std::nullopt;
      output.append(*replacement);
      ++in;
      --inLeft;
    }
    return output;
  }

 private:
  static inline const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);
  static constexpr std::size_t kFailed = static_cast<std::size_t>(-1);
  iconv_t handle_;
};

constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf16 = "UTF-16LE";
constexpr const char* kUtf8 = "UTF-8";

constexpr std::string_view kReplacementUtf16("\xFD\xFF", 2);
constexpr std::string_view kReplacementUtf8("\xEF\xBF\xBD", 3);

std::u16string FromUtf16Bytes(const std::string& bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  return text;
}

std::string ToUtf16Bytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

}  // namespace

// Opening a conversion costs more than converting a name, and exports and the palette list
// convert names by the thousand: each thread opens each conversion once and keeps it.

std::u16string Cp932ToUtf16(std::string_view bytes) {
  thread_local Converter toUtf16(kUtf16, kCp932);
  return FromUtf16Bytes(*toUtf16.Convert(bytes, kReplacementUtf16));
}

std::string Cp932ToUtf8(std::string_view bytes) {
  thread_local Converter toUtf8(kUtf8, kCp932);
  return *toUtf8.Convert(bytes, kReplacementUtf8);
}

std::optional<std::string> Utf16ToCp932(std::u16string_view text) {
  thread_local Converter fromUtf16(kCp932, kUtf16);
  return fromUtf16.Convert(ToUtf16Bytes(text), std::nullopt);
}

}  // namespace tintfolio
