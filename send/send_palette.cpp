/*
 * Sends a palette to a painting program's folders and keeps the record of what was written and
 * which programs a palette is linked to. SendPalette exports the bytes, plans each file against
 * the record as read, writes the updated record, then the files, and puts back the entries of
 * those that failed. ResendLinked runs the same path for each linked program and turns errors into
 * results. SetLinked and CarryLinks change the links in the same record, reading it whole and
 * writing it back.
 */
#include "send/send_palette.h"

#include <algorithm>
#include <system_error>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "export/save_as_type.h"
#include "send/krita_followed_list.h"
#include "send/send_record.h"

namespace tintfolio {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// A file that cannot be read counts as not matching, so it is left alone rather than replaced
// unseen.
bool HoldsBytesOf(const std::filesystem::path& target, std::uint64_t fingerprint) {
  try {
    return ContentFingerprint(ReadWholeFile(target)) == fingerprint;
  } catch (const Error&) {
    return false;
  }
}

std::string NotOursMessage(const std::string& file) {
  return Localized("ファイル \"" + file +
                       "\" は Tintfolio が書いたものではないか、書いた後に"
                       "変わっているので、そのままにしました",
                   "Left \"" + file +
                       "\" alone: Tintfolio did not write it, or it has changed "
                       "since");
}

std::string FromAnotherPaletteMessage(const std::string& file, const std::string& palette) {
  return Localized(
      "ファイル \"" + file + "\" は別のパレット \"" + palette +
          "\" から送ったものなので、そのままにしました",
      "Left \"" + file + "\" alone: it was sent from another palette, \"" + palette + "\"");
}

// Why the file at `target` must be left alone when `palette` is sent there, or "" when it may be
// replaced: it is not there, or holds what `palette` last wrote there.
std::string ReasonToLeaveAlone(const std::filesystem::path& target, const std::string& palette,
                               const SendRecord& record) {
  if (!Exists(target)) return {};
  const std::string file = FullPath(target);
  // The content is checked before the palette, so a file changed since it was sent gets the first
  // message whichever palette it came from. The second message is for a file that still matches
  // its entry but was written for another palette.
  const auto found = record.written.find(file);
  if (found == record.written.end() || !HoldsBytesOf(target, found->second.fingerprint)) {
    return NotOursMessage(file);
  }
  if (found->second.palette != palette) {
    return FromAnotherPaletteMessage(file, found->second.palette);
  }
  return {};
}

// The program makes its own folder when it first starts; making it for the program would
// make it skip setting itself up, so only the palette folder inside is made here.
void MakePaletteFolder(const PaintingProgram& program, const std::filesystem::path& folder) {
  if (Exists(folder)) return;
  const std::string title(program.title);
  const std::string parent = FullPath(folder.parent_path());
  if (!Exists(folder.parent_path())) {
    throw CannotCreateError(
        Localized(title + " のフォルダー \"" + parent + "\" がまだありません。" + title +
                      " を一度起動してから送ってください",
                  title + "'s folder \"" + parent + "\" does not exist yet: start " + title +
                      " once, then send again"));
  }
  CreateFolder(folder);
}

// What sending to the folder will do: write the file, or leave alone what is there.
SentFile PlannedFile(const PaintingProgram& program, const PaletteFolder& folder,
                     const std::filesystem::path& palettePath, const std::string& palette,
                     Overwrite overwrite, const SendRecord& record) {
  const std::filesystem::path target = SentFilePath(folder, program, palettePath);
  if (overwrite == Overwrite::kOnlyOurs) {
    std::string reason = ReasonToLeaveAlone(target, palette, record);
    if (!reason.empty()) {
      return {target, folder.packaging, SendOutcome::kLeftAlone, std::move(reason)};
    }
  }
  // kWritten is a plan at this point; WritePlannedFile turns it into kFailed if the write goes
  // wrong.
  return {target, folder.packaging, SendOutcome::kWritten, {}};
}

// Writes a planned file; on failure, says why and gives its entry in `record` back what
// `before` held for it.
void WritePlannedFile(const PaintingProgram& program, SentFile& file, std::string_view bytes,
                      const SendRecord& before, SendRecord& record) {
  try {
    MakePaletteFolder(program, file.path.parent_path());
    ReplaceFileOrLink(file.path, bytes);
  } catch (const Error& error) {
    file.outcome = SendOutcome::kFailed;
    file.message = error.what();
    const std::string key = FullPath(file.path);
    // If the record held fingerprint 7 for this path and SendPalette has already put 9 there, a
    // failed write brings 7 back; a path with no earlier entry loses its new one. That keeps the
    // entry in step with what was there before the send.
    const auto earlier = before.written.find(key);
    if (earlier == before.written.end()) {
      record.written.erase(key);
    } else {
      record.written[key] = earlier->second;
    }
  }
}

// A palette that the plug-in cannot follow is still sent: what failed is a note.
void FollowIfWanted(const PaintingProgram& program, const SentFile& file,
                    std::vector<std::string>& notes) {
  try {
    FollowSentFile(program, file.path);
  } catch (const Error& error) {
    // The outcome stays kWritten, since the palette file itself is in place.
    notes.emplace_back(error.what());
  }
}

SendResult ProgramFailure(std::string_view program, std::string failure) {
  return {std::string(program), {}, std::move(failure), {}};
}

SendResult ResendTo(const SendEnvironment& environment, std::span<const PaintingProgram> programs,
                    const std::string& name, const std::filesystem::path& palettePath,
                    const PaletteFile& palette) {
  const PaintingProgram* program = ProgramNamed(programs, name);
  if (program == nullptr) return ProgramFailure(name, ProgramNotFoundMessage(name));
  // Errors are caught per program, so one whose format cannot hold the palette does not stop the
  // loop in ResendLinked.
  try {
    return SendPalette(environment, *program, palettePath, palette, Overwrite::kOnlyOurs);
  } catch (const Error& error) {
    return ProgramFailure(name, error.what());
  }
}

}  // namespace

std::filesystem::path SentFilePath(const PaletteFolder& folder, const PaintingProgram& program,
                                   const std::filesystem::path& palettePath) {
  std::filesystem::path name = palettePath.stem();
  // Appending leaves earlier dots alone: "skin.v2.tfp" becomes "skin.v2.kpl" for Krita, where
  // replace_extension on the stem would cut it to "skin.kpl".
  name += FileTypeFor(program.type).extension;
  return folder.path / name;
}

SendResult SendPalette(const SendEnvironment& environment, const PaintingProgram& program,
                       const std::filesystem::path& palettePath, const PaletteFile& palette,
                       Overwrite overwrite) {
  // Exporting comes first, so a palette the format cannot hold raises before the record or a
  // folder is touched.
  const std::string bytes =
      ExportBytes(FileTypeFor(program.type), palette, palettePath.stem().string());
  const std::filesystem::path recordPath = SendRecordPath(environment);
  const SendRecord before = ReadSendRecord(recordPath);
  const std::string palettePathInFull = FullPath(palettePath);
  SendResult result{std::string(program.name), {}, {}, before.dropped};
  SendRecord record = before;
  for (const PaletteFolder& folder : program.folders) {
    // Each file is planned against `before`, not the record being filled in, so entries added in
    // this loop cannot make a file look like one already sent.
    SentFile file = PlannedFile(program, folder, palettePath, palettePathInFull, overwrite, before);
    if (file.outcome == SendOutcome::kWritten) {
      record.written[FullPath(file.path)] = {ContentFingerprint(bytes), palettePathInFull};
    }
    result.files.push_back(std::move(file));
  }
  // The record goes out ahead of the files: if this throws, no palette file has been changed.
  WriteSendRecord(recordPath, record);
  for (SentFile& file : result.files) {
    if (file.outcome == SendOutcome::kWritten)
      WritePlannedFile(program, file, bytes, before, record);
    // The outcome is tested again because the write above may have set it to kFailed; a file that
    // was not written must not be added to Krita's list.
    if (file.outcome == SendOutcome::kWritten) FollowIfWanted(program, file, result.notes);
  }
  // Entries of failed files were changed back after the first write, so the record on disk is
  // brought up to date; with no failure it already agrees.
  if (std::ranges::any_of(result.files, [](const SentFile& file) {
        return file.outcome == SendOutcome::kFailed;
      })) {
    WriteSendRecord(recordPath, record);
  }
  return result;
}

std::vector<std::string> LinkedPrograms(const SendEnvironment& environment,
                                        const std::filesystem::path& palettePath) {
  const SendRecord record = ReadSendRecord(SendRecordPath(environment));
  const auto found = record.links.find(FullPath(palettePath));
  if (found == record.links.end()) return {};
  return {found->second.begin(), found->second.end()};
}

void SetLinked(const SendEnvironment& environment, const std::filesystem::path& palettePath,
               std::string_view program, bool linked) {
  const std::filesystem::path recordPath = SendRecordPath(environment);
  SendRecord record = ReadSendRecord(recordPath);
  const std::string key = FullPath(palettePath);
  if (linked) {
    record.links[key].emplace(program);
  } else if (const auto found = record.links.find(key); found != record.links.end()) {
    found->second.erase(std::string(program));
    // A palette with no programs left loses its key altogether, so unlinking leaves no empty set
    // in the record.
    if (found->second.empty()) record.links.erase(found);
  }
  WriteSendRecord(recordPath, record);
}

std::vector<SendResult> ResendLinked(const SendEnvironment& environment,
                                     const std::filesystem::path& palettePath,
                                     const PaletteFile& palette) {
  // Links and installed programs are each looked up once, before the first send, and serve every
  // name in the loop.
  const std::vector<std::string> linked = LinkedPrograms(environment, palettePath);
  const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
  std::vector<SendResult> results;
  for (const std::string& name : linked) {
    results.push_back(ResendTo(environment, programs, name, palettePath, palette));
  }
  return results;
}

void CarryLinks(const SendEnvironment& environment, const std::filesystem::path& from,
                const std::filesystem::path& to) {
  const std::filesystem::path recordPath = SendRecordPath(environment);
  SendRecord record = ReadSendRecord(recordPath);
  const auto found = record.links.find(FullPath(from));
  if (found == record.links.end()) return;
  // The copy matters when `from` and `to` are the same file: a set must not be given iterators
  // into itself to insert. Programs already linked to `to` are kept, and `from` keeps its links.
  const std::set<std::string> programs = found->second;
  record.links[FullPath(to)].insert(programs.begin(), programs.end());
  WriteSendRecord(recordPath, record);
}

}  // namespace tintfolio
