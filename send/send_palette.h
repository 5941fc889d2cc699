#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "palette/palette_file.h"
#include "send/painting_programs.h"
#include "send/send_environment.h"

namespace tintfolio {

enum class SendOutcome {
  kWritten,
  // A file of that name that Tintfolio did not write, or that changed since it did, or that
  // another palette of the same name was sent to.
  kLeftAlone,
  kFailed,
};

// What became of one file a palette was sent to; `message` says why for kLeftAlone and kFailed.
struct SentFile {
  std::filesystem::path path;
  Packaging packaging;
  SendOutcome outcome;
  std::string message;
};

// What sending one palette to one program did, one file per folder of the program. `failure` says
// why nothing was sent, when nothing was: the program is no longer found, or its format cannot
// hold the palette. `notes` name the lines of the record that could not be read and were left
// out.
struct SendResult {
  std::string program;
  std::vector<SentFile> files;
  std::string failure;
  std::vector<std::string> notes;
};

// Whether a file already in the target folder may be replaced though Tintfolio did not write it.
enum class Overwrite { kOnlyOurs, kAlways };

// The file a palette goes to in a folder of `program`: named after the palette file
// ("skin.tfp" → "skin.kpl"), with the extension of the program's format.
std::filesystem::path SentFilePath(const PaletteFolder& folder, const PaintingProgram& program,
                                   const std::filesystem::path& palettePath);

// Writes the palette saved at `palettePath` into every folder of `program`, each file in one
// step, and records what it wrote. A file of that name that Tintfolio did not write, that was
// changed since, or that holds another palette file of the same name, is left alone unless
// `overwrite` is kAlways; a link of that name is replaced by the file, never written through.
// A folder that is missing is made, but not the program's own folder above it, which the
// program makes when it first starts. The record names the files before they are written and
// forgets again any that could not be, so that a failure of either leaves file and record
// agreeing. Raises ListLineError and FormatLimitError, before writing anything, for a palette
// its format cannot hold, and what ReadSendRecord and WriteSendRecord raise (a record that
// cannot be written, before any file is); a folder that cannot be written is reported in the
// result.
SendResult SendPalette(const SendEnvironment& environment, const PaintingProgram& program,
                       const std::filesystem::path& palettePath, const PaletteFile& palette,
                       Overwrite overwrite);

// The names of the programs the palette at `palettePath` is kept up to date in.
std::vector<std::string> LinkedPrograms(const SendEnvironment& environment,
                                        const std::filesystem::path& palettePath);

// Keeps the palette at `palettePath` up to date in the program of that name, or stops doing so.
void SetLinked(const SendEnvironment& environment, const std::filesystem::path& palettePath,
               std::string_view program, bool linked);

// Sends the palette just saved at `palettePath` again to each program it is kept up to date in,
// never replacing a file Tintfolio did not write. Each program gets its result: one that is no
// longer found, or whose format cannot hold the palette, is reported as failed and the others
// are still sent. Raises only what ReadSendRecord raises, before sending anything.
std::vector<SendResult> ResendLinked(const SendEnvironment& environment,
                                     const std::filesystem::path& palettePath,
                                     const PaletteFile& palette);

// Keeps the palette now saved at `to` up to date in the programs the one at `from` was.
void CarryLinks(const SendEnvironment& environment, const std::filesystem::path& from,
                const std::filesystem::path& to);

}  // namespace tintfolio
