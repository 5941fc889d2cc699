#pragma once

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "palette/palette_file.h"

class QLockFile;

namespace tintfolio {

// What the editor keeps of unsaved work: the palette as its native file holds it, the name of
// the file it belongs to, the parameters being edited with their lightness model and the current
// slot.
struct Recovery {
  QString fileName;  // empty while untitled
  ToneParams params;
  LightnessModel lightness = LightnessModel::kClassic;
  int currentSlot = 0;
  PaletteFile palette;
};

// The recovery as bytes: a header line, the file name (percent-encoded UTF-8), the current slot,
// the parameters as a colour-set line, then the native file.
std::string WriteRecovery(const Recovery& recovery);

// Raises Error naming the first part that is damaged; never gives part of a recovery.
Recovery ReadRecovery(std::string_view bytes);

// A recovery that an earlier run left behind.
struct LeftRecovery {
  std::filesystem::path path;
  QDateTime written;
};

// When the file a recovery belongs to was written after the recovery (`keptAt`), the time it was
// written: saving the recovered work over it would lose that newer save.
std::optional<QDateTime> WrittenSince(const QString& fileName, const QDateTime& keptAt);

// A time as the window names a recovery's: the time of day, with the date when not today.
QString RecoveryTimeText(const QDateTime& time);

// The recoveries in the user's folder for this program's state: one file per window, named after
// its process and the time it started, and the ones earlier runs left. Each is held locked by
// the window that writes or offers it, so that two windows never share one.
class RecoveryStore {
 public:
  RecoveryStore();
  ~RecoveryStore();

  // This window's own recovery.
  const std::filesystem::path& path() const { return path_; }
  bool exists() const;
  // Replaces the recovery in one step; a link put in its place is replaced, never followed.
  // Raises CannotCreateError.
  void Save(const Recovery& recovery) const;
  void Remove() const;

  // The recoveries no running window holds, the newest first; from now on this window holds
  // them. Locks that no running window holds and whose recovery is gone are removed.
  std::vector<LeftRecovery> TakeLeftOnes();
  // Raises Error for a file that cannot be read or is damaged; a damaged one is first moved
  // aside, to DamagedPath, so that it is neither lost nor offered again.
  static Recovery Load(const std::filesystem::path& path);
  static std::filesystem::path DamagedPath(const std::filesystem::path& path);
  // Removes a left recovery this window holds.
  void Drop(const std::filesystem::path& left);
  // Lets go of a left recovery this window holds, leaving the file where it is.
  void Release(const std::filesystem::path& left);

 private:
  std::filesystem::path path_;
  std::vector<std::unique_ptr<QLockFile>> locks_;  // this window's own first
};

}  // namespace tintfolio
