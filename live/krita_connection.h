#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "color/color_math.h"

namespace tintfolio {

// Talking to Tintfolio's plug-in in a running Krita, over its socket in the user's runtime
// folder. A request is one line; the plug-in answers "ok" and the lines asked for, or "error"
// and a word that says what went wrong, then closes the connection.

// Krita, or the plug-in, is not running, does not answer in time or refused the request; the
// message says which, in the message language, and what to do.
class KritaLinkError : public Error {
 public:
  using Error::Error;
};

// How long Krita has to answer a request: long enough for a busy Krita, short enough that a
// script or a key press is not left waiting.
inline constexpr std::chrono::milliseconds kKritaAnswerTime{2000};

// $XDG_RUNTIME_DIR/tintfolio/krita.socket. Raises KritaLinkError when XDG_RUNTIME_DIR is unset
// or relative.
std::filesystem::path KritaSocketPath();

// Sends one request line and returns the lines of the answer after "ok". Raises KritaLinkError
// when the socket is missing or its folder is not the user's alone, nobody listens there, the
// answer does not come within kKritaAnswerTime, or the plug-in answers with an error.
std::vector<std::string> AskKrita(const std::filesystem::path& socket, std::string_view request);

// One swatch of a palette as Krita holds it.
struct KritaSwatch {
  TColor color;
  std::string name;  // UTF-8
};

TColor KritaForegroundColor(const std::filesystem::path& socket);
void SetKritaForegroundColor(const std::filesystem::path& socket, TColor color);
// The swatches of the palette Krita knows by that name, in the order of its grid.
std::vector<KritaSwatch> KritaPalette(const std::filesystem::path& socket, std::string_view name);

}  // namespace tintfolio
