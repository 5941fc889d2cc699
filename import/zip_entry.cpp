#include "import/zip_entry.h"

#include <zip.h>

#include <array>
#include <memory>

#include "base/message_language.h"
#include "base/zip_handles.h"
#include "import/damaged_file.h"

namespace tintfolio {
namespace {

// Far above any palette, and low enough that a small archive that unpacks to gigabytes is
// refused before it fills the memory.
constexpr zip_uint64_t kMaxEntryBytes = 64 * 1024 * 1024;

struct MemberCloser {
  void operator()(zip_file_t* member) const { zip_fclose(member); }
};
using Member = std::unique_ptr<zip_file_t, MemberCloser>;

std::string CannotExtract(const char* reason) {
  return Localized("展開できません (", "cannot extract it (") + reason + ")";
}

ZipArchiveHandle OpenArchive(std::string_view bytes, const std::string& fileName) {
  ZipError error;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, error.get());
  if (source != nullptr) {
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, error.get());
    if (archive != nullptr) return ZipArchiveHandle(archive);
    zip_source_free(source);
  }
  throw DamagedFile(
      fileName, "",
      Localized("ZIP アーカイブとして読めません (", "not readable as a ZIP archive (") +
          error.Text() + ")");
}

}  // namespace

void ReadZipEntry(std::string_view bytes, std::string_view entryName, const std::string& fileName,
                  const std::function<void(std::string_view)>& consume) {
  const ZipArchiveHandle archive = OpenArchive(bytes, fileName);
  const std::string name(entryName);
  const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), 0);
  if (index < 0) {
    throw DamagedFile(fileName, "",
                      Localized("ZIP アーカイブに " + name + " がありません",
                                "the ZIP archive holds no " + name));
  }
  const Member member(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
  if (!member) {
    throw DamagedFile(fileName, name, CannotExtract(zip_strerror(archive.get())));
  }
  std::array<char, 65536> buffer;
  zip_uint64_t unpacked = 0;
  while (true) {
    const zip_int64_t read = zip_fread(member.get(), buffer.data(), buffer.size());
    if (read < 0) {
      throw DamagedFile(fileName, name, CannotExtract(zip_file_strerror(member.get())));
    }
    if (read == 0) return;
    unpacked += static_cast<zip_uint64_t>(read);
    if (unpacked > kMaxEntryBytes) {
      const std::string most = std::to_string(kMaxEntryBytes / 1024 / 1024);
      throw DamagedFile(fileName, name,
                        Localized("展開すると " + most + " MiB を超えます",
                                  "it extracts to more than " + most + " MiB"));
    }
    consume(std::string_view(buffer.data(), static_cast<std::size_t>(read)));
  }
}

}  // namespace tintfolio
