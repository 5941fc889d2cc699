#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tintfolio {

// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // The names of what the folder holds, sorted; hidden files included.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

void WriteFileForTest(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFileForTest(const std::filesystem::path& path);

}  // namespace tintfolio
