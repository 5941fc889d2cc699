#pragma once

#include <QList>
#include <QObject>
#include <array>

class QAction;
class QMainWindow;
class QMenu;
class QUndoStack;
class QWidget;

namespace tintfolio {

class ColorSetCommands;
class Desktop;
class EditHistory;
class HelpCommands;
class KritaLinkCommands;
class PaletteFileCommands;
class PaletteImport;
class PalettePanel;
class PreviewPanel;
class PreviewPictureCommands;
class CharacterWindow;
class ReferencePictureCommands;
class ScreenPickCommands;
class SessionRecovery;
class ToneClipboardCommands;

// Every command the window offers as an action, in the order the menus show them.
enum class EditorAction {
  kNew,
  kOpen,
  kSave,
  kSaveAs,
  kExport,
  kExportAgain,
  kImport,
  kRestore,
  kAddColorSet,
  kDeleteColorSet,
  kMoveColorSetUp,
  kMoveColorSetDown,
  kExit,
  kUndo,
  kRedo,
  kCopyTones,
  kPasteSurface,
  kTakeKritaColor,
  kUseInKrita,
  kPickBackground,
  kWhiteBackground,
  kInvertPreviewOptions,
  kPickSurface,
  kPickShadow,
  kPickShade,
  kChoosePreviewPicture,
  kChooseLineArt,
  kShowClothFold,
  kShowHeadWithHair,
  kShowSphere,
  kNormalVision,
  kProtanVision,
  kDeutanVision,
  kTritanVision,
  kValueView,
  kSavePaletteSheet,
  kOpenCharacter,
  kMatchPickedColors,
  kDuplicateColorSet,
  kOpenReference,
  kCloseReference,
  kExtractColors,
  kHowItWorks,
  kAbout,
  kShortcuts,
  kInstallKritaPlugin,
  kRemoveKritaPlugin,  // the last: the count below follows it
};
inline constexpr int kEditorActionCount = static_cast<int>(EditorAction::kRemoveKritaPlugin) + 1;

// What the actions' commands act on.
struct EditorCommands {
  PaletteFileCommands& files;
  PaletteImport& imports;
  SessionRecovery& recovery;
  ColorSetCommands& colorSets;
  ToneClipboardCommands& clipboard;
  KritaLinkCommands& krita;
  ScreenPickCommands& picks;
  PreviewPanel& preview;
  PreviewPictureCommands& previewPictures;
  CharacterWindow& character;
  PalettePanel& palette;
  ReferencePictureCommands& reference;
  HelpCommands& help;
  EditHistory& history;
  QWidget& window;
};

// The window's actions and menus, built from one table of {object name, caption, shortcuts,
// menu, command}. Each action runs its command through the error box's boundary; the undo and
// redo actions name the steps they would take.
class EditorActions : public QObject {
  Q_OBJECT

 public:
  EditorActions(QMainWindow& window, const EditorCommands& commands, Desktop& desktop);

  QAction* action(EditorAction which) const { return actions_[static_cast<std::size_t>(which)]; }
  QMenu& paletteMenu() const { return *paletteMenu_; }
  // Captions that depend on more than the language: the undo and redo steps.
  void ShowUndoSteps();

 private:
  void BuildLanguageMenu(QMenu& parent);

  EditorCommands commands_;
  std::array<QAction*, kEditorActionCount> actions_{};
  QMenu* paletteMenu_ = nullptr;
};

}  // namespace tintfolio
