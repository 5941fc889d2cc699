#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "palette/palette_file.h"

namespace tintfolio {

// What the editor keeps of unsaved work when its window closes: the palette as its native file
// holds it, the name of the file it belongs to, the parameters being edited and the current slot.
struct Recovery {
  QString fileName;  // empty while untitled
  ToneParams params;
  int currentSlot = 0;
  PaletteFile palette;
};

// The recovery as bytes: a header line, the file name (percent-encoded UTF-8), the current slot,
// the parameters as a colour-set line, then the native file.
std::string WriteRecovery(const Recovery& recovery);

// Raises Error naming the first part that is damaged; never gives part of a recovery.
Recovery ReadRecovery(std::string_view bytes);

// The one recovery file in the user's folder for this program's state.
class RecoveryStore {
 public:
  RecoveryStore();

  const std::filesystem::path& path() const { return path_; }
  bool exists() const;
  // Replaces the recovery in one step; raises CannotCreateError.
  void Save(const Recovery& recovery) const;
  // Raises Error for a file that cannot be read or is damaged; a damaged one is first moved
  // aside, next to it, so that it is neither lost nor offered again.
  Recovery Load() const;
  void Remove() const;

 private:
  std::filesystem::path path_;
};

}  // namespace tintfolio
