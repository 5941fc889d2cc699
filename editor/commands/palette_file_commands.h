#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "editor/commands/export_memory.h"
#include "editor/platform/desktop.h"

class QWidget;

namespace tintfolio {

class PaletteDocument;
class StatusMessage;
class ToneEditor;

// New, Open, Save, Save As and Export: the commands that replace the palette or write it to a file.
// Each raises Error with the message to show; a failure leaves the palette and its file name as
// they were, and the file on disk as it was.
class PaletteFileCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::PaletteFileCommands)

 public:
  PaletteFileCommands(PaletteDocument& document, ToneEditor& editor, Desktop& desktop,
                      StatusMessage& status, QWidget* owner);

  void New();
  void Open();
  // Opens `path` without a dialog or a question, as for a file given at start.
  void OpenFile(const QString& path);
  // Opens a file dropped on the window: as Open does once its dialog has chosen the file.
  void OpenDropped(const QString& path);
  void Save();
  void SaveAs();
  // Writes the palette as one of the export types, as Save As does, but the palette keeps its
  // file name and stays modified or not as it was. The dialog proposes the palette's last
  // export, its file and type.
  void Export();
  // Writes the palette again to its last export, as Export would, without a dialog; raises
  // Error when it was not exported yet.
  void ExportAgain();
  // Asks whether to save a modified palette, then, when the palette's file is of a swatch type,
  // whether to save it as a native file too; false when the user cancels or a save failed.
  // `note`, when given, follows the first question's text.
  bool ConfirmSaveChanges(const QString& note = QString());
  // The palette was last written to a swatch type, which keeps the colours of its sets but not
  // their nine numbers: those are in no file.
  bool NumbersOnlyInMemory() const;

  // What runs after each save of the palette, given the file name the palette had before and
  // the one it was saved to. The palette is saved by then: the hook raises nothing.
  // Restored work that was kept at `keptAt`: the first Save over `fileName` asks first when that
  // file was written after then, so that older work never silently replaces a newer save.
  void AskBeforeReplacingNewer(const QString& fileName, const QDateTime& keptAt);

  using SavedHook = std::function<void(const QString& previous, const QString& saved)>;
  void AfterSave(SavedHook hook) { afterSave_ = std::move(hook); }

 private:
  void SaveTo(const QString& path);
  void ExportTo(const QString& path);
  Desktop::ChosenPath ExportProposal() const;
  bool ConfirmSaveNumbers();
  // False when the user would rather keep a file saved after the restored work was kept.
  bool ConfirmReplacingNewer(const QString& path);
  // Save As offering the native type only; false when cancelled.
  bool SaveAsPalette();
  void RequireNotOwnFile(const std::filesystem::path& target) const;
  // `name` in the folder where Save As and Export start.
  QString InSaveFolder(const QString& name) const;

  PaletteDocument& document_;
  ToneEditor& editor_;
  Desktop& desktop_;
  StatusMessage& status_;
  QWidget* owner_;
  SavedHook afterSave_;
  ExportMemory exports_;
  struct RestoredWork {
    QString fileName;
    QDateTime keptAt;
  };
  std::optional<RestoredWork> restoredWork_;  // until the first save, or New or Open
};

}  // namespace tintfolio
