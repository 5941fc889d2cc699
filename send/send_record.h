#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "send/send_environment.h"

namespace tintfolio {

// What Tintfolio wrote into painting programs' folders and which programs each palette is kept
// up to date in. The command line and the editor share it, in a file of its own, and each
// change reads it again first, so that neither overwrites what the other recorded.
// One file as Tintfolio wrote it: the fingerprint of its bytes and the full path of the palette
// file they came from.
struct SentCopy {
  std::uint64_t fingerprint;
  std::string palette;

  friend bool operator==(const SentCopy&, const SentCopy&) = default;
};

struct SendRecord {
  // The full path of each file sent, and what was written there.
  std::map<std::string, SentCopy> written;
  // The full path of each palette file, and the names of the programs it is resent to on save.
  std::map<std::string, std::set<std::string>> links;
  // A message naming each line of the file that could not be read, which the record leaves out
  // when it is written again.
  std::vector<std::string> dropped;

  friend bool operator==(const SendRecord&, const SendRecord&) = default;
};

// A fingerprint of file contents: 64-bit FNV-1a. It tells our own bytes from someone else's,
// which needs no protection against a forger.
std::uint64_t ContentFingerprint(std::string_view bytes);

// $XDG_CONFIG_HOME/Tintfolio/sent-palettes.
std::filesystem::path SendRecordPath(const SendEnvironment& environment);

// The bytes of the record file, and the record they hold. Paths are escaped, so any name a
// file system allows reads back as it was. A line ParseSendRecord does not know (the header
// included) is left out and named in `dropped`, with `source`, so that one damaged line costs
// neither the others nor every later send.
std::string FormatSendRecord(const SendRecord& record);
SendRecord ParseSendRecord(std::string_view bytes, const std::filesystem::path& source);

// The record in the file, empty when there is no file yet. Raises what ReadWholeFile raises.
SendRecord ReadSendRecord(const std::filesystem::path& path);

// Replaces the record file in one step, making its folder first where it is missing. Raises
// CannotCreateError.
void WriteSendRecord(const std::filesystem::path& path, const SendRecord& record);

}  // namespace tintfolio
