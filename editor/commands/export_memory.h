#pragma once

#include <QString>

namespace tintfolio {

// Where each palette was last exported to: the whole path of the export, which also tells its
// type. Kept across runs for a palette that has a file, by the file's absolute path; for the
// session only for the untitled palette of the window.
class ExportMemory {
 public:
  // Empty when the palette was not exported yet.
  QString TargetOf(const QString& paletteFile) const;
  void Remember(const QString& paletteFile, const QString& target);
  // The palette that was `previous` is now saved as `saved`: it keeps where it was exported to,
  // unless `saved` was exported somewhere itself.
  void FollowSave(const QString& previous, const QString& saved);
  // The untitled palette is gone: a new one has not been exported.
  void ForgetUntitled() { untitledTarget_.clear(); }

 private:
  QString untitledTarget_;
};

}  // namespace tintfolio
