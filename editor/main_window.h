#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/recovery_file.h"
#include "editor/model/tone_editor.h"
#include "editor/palette_file_commands.h"
#include "editor/palette_import.h"
#include "editor/platform/desktop.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QToolButton;

namespace tintfolio {

class ColorSetNameEdit;
class ColorSwatch;
class HueSaturationWheel;
class PaletteListView;
class SchemePaletteView;
class ToneSlider;
class TonePreview;
class WeightPresetBox;

// The editor's one window. It places the widgets at their fixed positions, builds the commands
// and connects the widgets to the two models: what the user does goes to a model, and what a
// model reports goes to the widgets that show it. Widgets and actions are named after what they
// are for (objectName too), so tests find them by name.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(std::unique_ptr<Desktop> desktop);
  ~MainWindow() override;

  ToneEditor& toneEditor() { return toneEditor_; }
  PaletteDocument& document() { return document_; }
  EditHistory& history() { return history_; }

  // Opens the palette the program was started with, as Open does but without dialog or question.
  void OpenAtStart(const QString& path);

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing asks nothing; unsaved work is kept for the next start to restore.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Files dropped on the window: one native palette opens, palettes of other programs import.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* BuildClientArea();
  void BuildLuminanceGroup(QWidget* client);
  void BuildColorGroup(QWidget* client);
  void BuildPreviewGroup(QWidget* client);
  void BuildPaletteGroup(QWidget* client);
  void BuildSchemeGroup(QWidget* client);
  ToneSlider* AddSlider(QWidget* parent, ToneParameter parameter, QRect strip, QPoint label);
  void BuildActions();
  void BuildLanguageMenu(QMenu* parent);
  // Shows every caption in the language now in effect.
  void RetranslateUi();
  void SetReadingTabOrder();
  void BuildToneClipboard();
  void BuildPickButtons();
  void BuildPaletteListMenu();
  void BuildHelpMenu();
  void SetControlTips();
  QList<QAction*> MenuActions() const;
  QAction* AddAction(QMenu* menu, const char* name, const char* caption, QKeySequence shortcut,
                     void (MainWindow::*command)());

  void ConnectSliders();
  void ConnectToneEditor();
  void ConnectDocument();
  void ConnectHistory();
  // The undo and redo commands with the names of the steps they would take.
  void ShowUndoSteps();
  // Runs a tone edit as one step of the history, named `text`.
  void EditTones(const QString& text, const std::function<void()>& edit);

  void ShowParams();
  void ShowTones();
  void ShowScheme();
  void ShowSlidersPage(bool sliders);
  void ApplyPreviewOptions();
  void UpdateTitle();

  // Commands.
  void NewPalette();
  void OpenPalette();
  void SavePalette();
  void SavePaletteAs();
  void ExportPalette();
  void ImportPalettes();
  void RestoreLastWork();
  void Exit();
  void AddColorSet();
  void DeleteColorSet();
  void MoveColorSetUp();
  void MoveColorSetDown();
  void DuplicateColorSet();
  void RecallColorSet(int row);
  void Undo();
  void Redo();
  void PickToneFromScreen(ToneIndex tone, const QString& step);
  void PickSurfaceFromScreen();
  void PickShadowFromScreen();
  void PickShadeFromScreen();
  void PickBackgroundFromScreen();
  void MakeBackgroundWhite();
  void InvertPreviewOptions();
  void CopyTones();
  void PasteSurface();
  void PasteTone(ToneIndex tone, TColor color);

  // Asks the desktop for a screen colour and hands it to `apply` as one step named `step`. A
  // failure is shown in the error box; a cancel changes nothing and says nothing.
  void PickFromScreen(const QString& step, const std::function<void(TColor)>& apply);
  void EnableScreenPicks(bool enabled);
  // Runs a command; an error it raises is shown in the error box and the program goes on.
  void RunCommand(const std::function<void()>& command);

  std::unique_ptr<Desktop> desktop_;
  ToneEditor toneEditor_;
  PaletteDocument document_;
  PaletteFileCommands files_;
  EditHistory history_;
  PaletteImport imports_;
  RecoveryStore recovery_;

  std::array<ToneSlider*, kToneParameterCount> sliders_{};
  std::array<ColorSwatch*, 3> greySwatches_{};
  std::array<ColorSwatch*, 3> colorSwatches_{};
  WeightPresetBox* presetBox_ = nullptr;
  QWidget* slidersPage_ = nullptr;
  QWidget* wheelPage_ = nullptr;
  QToolButton* wheelViewButton_ = nullptr;
  QToolButton* sliderViewButton_ = nullptr;
  HueSaturationWheel* wheel_ = nullptr;
  QCheckBox* colorPreviewCheck_ = nullptr;
  QCheckBox* gradientCheck_ = nullptr;
  TonePreview* preview_ = nullptr;
  ColorSetNameEdit* nameEdit_ = nullptr;
  PaletteListView* paletteList_ = nullptr;
  QToolButton* addButton_ = nullptr;
  QToolButton* deleteButton_ = nullptr;
  SchemePaletteView* schemePalette_ = nullptr;
  QLineEdit* toneHexField_ = nullptr;
  // Each pick button with the command it runs.
  std::vector<std::pair<QAbstractButton*, QAction*>> pickButtons_;

  bool placed_ = false;  // the frame was put in its place
  QAction* restoreAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* addColorSetAction_ = nullptr;
  QAction* deleteColorSetAction_ = nullptr;
  std::array<QAction*, 4> pickActions_{};  // the background's and the three tones'
};

}  // namespace tintfolio
