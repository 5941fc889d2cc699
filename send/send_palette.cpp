#include "send/send_palette.h"

#include <algorithm>
#include <system_error>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "export/save_as_type.h"
#include "send/send_record.h"

namespace tintfolio {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

// A file that is not there may be written; one that is, only when it holds what we wrote.
bool MayReplace(const std::filesystem::path& target, const SendRecord& record) {
  if (!Exists(target)) return true;
  const auto found = record.written.find(FullPath(target));
  if (found == record.written.end()) return false;
  try {
    return ContentFingerprint(ReadWholeFile(target)) == found->second;
  } catch (const Error&) {
    return false;
  }
}

std::string LeftAloneMessage(const std::filesystem::path& target) {
  const std::string file = FullPath(target);
  return Localized("ファイル \"" + file +
                       "\" は Tintfolio が書いたものではないか、書いた後に"
                       "変わっているので、そのままにしました",
                   "Left \"" + file +
                       "\" alone: Tintfolio did not write it, or it has changed "
                       "since");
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
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  if (error) {
    const std::string full = FullPath(folder);
    throw CannotCreateError(
        Localized("フォルダー \"" + full + "\" を作成できません。" + SystemReason(error.value()),
                  "Cannot create the folder \"" + full + "\": " + SystemReason(error.value())));
  }
}

SentFile SendToFolder(const PaintingProgram& program, const PaletteFolder& folder,
                      const std::filesystem::path& target, std::string_view bytes,
                      Overwrite overwrite, SendRecord& record) {
  if (overwrite == Overwrite::kOnlyOurs && !MayReplace(target, record)) {
    return {target, folder.packaging, SendOutcome::kLeftAlone, LeftAloneMessage(target)};
  }
  try {
    MakePaletteFolder(program, folder.path);
    ReplaceFile(target, bytes);
  } catch (const Error& error) {
    return {target, folder.packaging, SendOutcome::kFailed, error.what()};
  }
  record.written[FullPath(target)] = ContentFingerprint(bytes);
  return {target, folder.packaging, SendOutcome::kWritten, {}};
}

SendResult ProgramFailure(std::string_view program, std::string failure) {
  return {std::string(program), {}, std::move(failure)};
}

std::string NotFoundMessage(std::string_view program) {
  const std::string name(program);
  return Localized(name +
                       " が見つかりません。インストールされておらず、パレットのフォルダーも"
                       "ありません",
                   name + " is not found: it is not installed and has no palette folder");
}

SendResult ResendTo(const SendEnvironment& environment, std::span<const PaintingProgram> programs,
                    const std::string& name, const std::filesystem::path& palettePath,
                    const PaletteFile& palette) {
  const PaintingProgram* program = ProgramNamed(programs, name);
  if (program == nullptr) return ProgramFailure(name, NotFoundMessage(name));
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
  name += FileTypeFor(program.type).extension;
  return folder.path / name;
}

SendResult SendPalette(const SendEnvironment& environment, const PaintingProgram& program,
                       const std::filesystem::path& palettePath, const PaletteFile& palette,
                       Overwrite overwrite) {
  const std::string bytes =
      ExportBytes(FileTypeFor(program.type), palette, palettePath.stem().string());
  const std::filesystem::path recordPath = SendRecordPath(environment);
  SendRecord record = ReadSendRecord(recordPath);
  SendResult result{std::string(program.name), {}, {}};
  for (const PaletteFolder& folder : program.folders) {
    const std::filesystem::path target = SentFilePath(folder, program, palettePath);
    result.files.push_back(SendToFolder(program, folder, target, bytes, overwrite, record));
  }
  WriteSendRecord(recordPath, record);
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
    if (found->second.empty()) record.links.erase(found);
  }
  WriteSendRecord(recordPath, record);
}

std::vector<SendResult> ResendLinked(const SendEnvironment& environment,
                                     const std::filesystem::path& palettePath,
                                     const PaletteFile& palette) {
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
  const std::set<std::string> programs = found->second;
  record.links[FullPath(to)].insert(programs.begin(), programs.end());
  WriteSendRecord(recordPath, record);
}

}  // namespace tintfolio
