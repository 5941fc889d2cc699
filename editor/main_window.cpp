/*
 * Builds the window in order of dependence: panels, then the commands that hold references to
 * them, then the actions that hold references to the commands. The two models and the edit history
 * are shared by reference among these parts. Window events are translated into commands and go
 * through RunCommand, so that errors are reported in one way. Placing the frame waits for the
 * first show, and work that must not hold up the current event is queued for the event loop.
 */
#include "editor/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "editor/commands/color_set_commands.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/krita_link_commands.h"
#include "editor/commands/preview_picture_commands.h"
#include "editor/commands/reference_picture_commands.h"
#include "editor/commands/screen_pick_commands.h"
#include "editor/commands/send_commands.h"
#include "editor/commands/session_recovery.h"
#include "editor/commands/tone_clipboard_commands.h"
#include "editor/editor_actions.h"
#include "editor/panels/character_window.h"
#include "editor/panels/palette_panel.h"
#include "editor/panels/panel_parts.h"
#include "editor/panels/preview_panel.h"
#include "editor/panels/recovery_bar.h"
#include "editor/panels/reference_panel.h"
#include "editor/panels/scheme_panel.h"
#include "editor/panels/tone_controls.h"
#include "editor/platform/repaint_pacer.h"
#include "editor/shared/lightness_choice.h"
#include "editor/shared/run_command.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/palette_list_view.h"
#include "editor/widgets/panel_scroll_area.h"
#include "editor/widgets/status_message.h"
#include "editor/window_placement.h"
#include "editor/window_room.h"

namespace tintfolio {
namespace {

constexpr int kCaptionPixelSize = 11;
// Also the splitter's handle width, so the gap there matches the gaps between the other panels.
constexpr int kPanelSpacing = 6;

}  // namespace

// Initialisation follows the header's order of declaration, whatever the order here. files_ takes
// references to both models, desktop_ and status_, and imports_ takes one to history_, so those
// must stay declared before them.
MainWindow::MainWindow(std::unique_ptr<Desktop> desktop)
    : desktop_(std::move(desktop)),
      status_(new StatusMessage(*statusBar())),
      unsavedMark_(Captioned(Named(new QLabel(statusBar()), "unsavedMark"),
                             QT_TRANSLATE_NOOP("tintfolio::MainWindow", "未保存の変更あり"))),
      files_(document_, toneEditor_, *desktop_, *status_, this),
      history_(toneEditor_, document_),
      imports_(history_, toneEditor_, document_, *desktop_, this) {
  // Set before the panels are built, so they start out with the remembered model.
  toneEditor_.SetLightness(RememberedLightness());
  setWindowTitle(QStringLiteral("Tintfolio"));
  setAcceptDrops(true);
  setPalette(style()->standardPalette());
  // The panels are built in their scroll area: placed there later, they would be laid out anew.
  auto* scroll = Named(new PanelScrollArea(this), "clientScroll");
  scroll->SetPanels(BuildClientArea(scroll->viewport()));
  setCentralWidget(scroll);
  referencePanel_ = new ReferencePanel(toneEditor_, this);
  addDockWidget(Qt::RightDockWidgetArea, referencePanel_);
  room_ = new WindowRoom(*this, *scroll, *referencePanel_);
  // Needs the panels and the reference dock built above; PaceRepaintsOfDrags below in turn needs
  // the clipboard_ made here.
  BuildCommands();
  SetReadingTabOrder();
  // The first size is the least the panels need, as far as the screen has room: the window only
  // grows from there.
  room_->Fit();
  connect(&document_, &PaletteDocument::named, this, &MainWindow::UpdateTitle);
  statusBar()->addPermanentWidget(unsavedMark_);
  ShowModified(false);
  connect(&document_, &PaletteDocument::modifiedChanged, this, &MainWindow::ShowModified);
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
    RunCommand([this, &session] { recovery_->KeepForLogout(session); });
  });
  connect(palettePanel_->list(), &PaletteListView::colorSetRecalled, this, [this](int row) {
    // Both steps form one command: if Recall throws, the character window's choice for the row is
    // left alone.
    RunCommand([this, row] {
      colorSets_->Recall(row);
      character_->ChooseSetFor(row);
    });
  });
  PaceRepaintsOfDrags();
}

void MainWindow::PaceRepaintsOfDrags() {
  // One pacer is shared by the parts that repaint during a drag. The history switches it on when a
  // drag starts and off when it ends, so the panels need not know about drags themselves.
  auto* pacer = new RepaintPacer(*this);
  previewPanel_->PaceWith(*pacer);
  toneControls_->PaceWith(*pacer);
  schemePanel_->PaceWith(*pacer);
  clipboard_->PaceWith(*pacer);
  connect(&history_, &EditHistory::dragStarted, pacer, [pacer] { pacer->SetOn(true); });
  connect(&history_, &EditHistory::dragEnded, pacer, [pacer] { pacer->SetOn(false); });
}

// Defined here, where the command classes are complete: the header only forward-declares them, and
// a unique_ptr cannot delete an incomplete type.
MainWindow::~MainWindow() = default;

// Three columns: the tone controls; the scheme palette over the preview; the palette list,
// behind a splitter so that the list can take more of the width.
QWidget* MainWindow::BuildClientArea(QWidget* parent) {
  auto* client = Named(new QWidget(parent), "clientArea");
  client->setAutoFillBackground(true);
  client->setPalette(PanelPalette(*style()));
  QFont font;
  font.setFamilies(
      InstalledFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP")}));
  font.setPixelSize(kCaptionPixelSize);
  client->setFont(font);
  // Group boxes show the window colour inside, as the strips' backgrounds expect.
  client->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid #a4a4a4; border-radius: 3px; margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));

  toneControls_ = new ToneControls(toneEditor_, history_, client);
  schemePanel_ = new SchemePanel(toneEditor_, history_, client);
  previewPanel_ = new PreviewPanel(toneEditor_, history_, client);
  palettePanel_ = new PalettePanel(document_, history_, *desktop_, client);

  auto* editing = new QWidget(client);
  auto* middle = new QVBoxLayout;
  middle->setSpacing(kPanelSpacing);
  middle->addWidget(schemePanel_);
  middle->addWidget(previewPanel_, 1);
  auto* columns = new QHBoxLayout(editing);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(kPanelSpacing);
  // Stretch 3 to 2: of 506 pixels, 6 go to the spacing and the rest splits into 300 and 200,
  // unless a panel's least width asks for more.
  columns->addWidget(toneControls_, 3);
  columns->addLayout(middle, 2);

  splitter_ = Named(new QSplitter(Qt::Horizontal, client), "panelSplitter");
  splitter_->setChildrenCollapsible(false);
  splitter_->setHandleWidth(kPanelSpacing);
  splitter_->addWidget(editing);
  splitter_->addWidget(palettePanel_);
  splitter_->setStretchFactor(0, 3);
  splitter_->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(8, 8, 9, 8);
  recoveryBar_ = new RecoveryBar(client);
  layout->addWidget(recoveryBar_);
  layout->addWidget(splitter_);

  // Comes after the panels and the recovery bar are in place, so that the colours reach them too.
  HandDownPalette(*client, style()->standardPalette());
  return client;
}

// The order matters: clipboard_ takes a reference to *colorSets_, and the action table takes
// references to nearly everything made before it. The Use... calls then hand finished actions back
// to the commands and panels, so they must follow the table.
void MainWindow::BuildCommands() {
  recovery_ = std::make_unique<SessionRecovery>(toneEditor_, document_, history_, files_, *status_,
                                                *desktop_, this);
  recovery_->Offer(*recoveryBar_,
                   [this](const std::function<void()>& command) { RunCommand(command); });
  colorSets_ = std::make_unique<ColorSetCommands>(toneEditor_, document_, history_, *palettePanel_,
                                                  *status_);
  clipboard_ = std::make_unique<ToneClipboardCommands>(toneEditor_, history_, *colorSets_,
                                                       *toneControls_, *statusBar(), *status_);
  krita_ =
      std::make_unique<KritaLinkCommands>(toneEditor_, history_, *toneControls_, *desktop_, this);
  picks_ = std::make_unique<ScreenPickCommands>(toneEditor_, history_, *desktop_, *status_, this);
  help_ = std::make_unique<HelpCommands>(*this);
  previewPictures_ = std::make_unique<PreviewPictureCommands>(
      *previewPanel_, document_, toneEditor_, *desktop_, *status_, this);
  character_ = new CharacterWindow(toneEditor_, document_, history_, *previewPanel_, *palettePanel_,
                                   *desktop_, this);
  sends_ = std::make_unique<SendCommands>(document_, toneEditor_, files_, *desktop_, this);
  reference_ = std::make_unique<ReferencePictureCommands>(toneEditor_, history_, *referencePanel_,
                                                          *desktop_, *status_, *this);
  // EditorCommands holds plain references, so the commands must outlive the actions. They do,
  // because actions_ is declared after them in the header and is therefore destroyed first.
  actions_ = std::make_unique<EditorActions>(
      *this,
      EditorCommands{files_, imports_, *recovery_, *colorSets_, *clipboard_, *krita_, *picks_,
                     *previewPanel_, *previewPictures_, *character_, *palettePanel_, *reference_,
                     *help_, history_, *this},
      *desktop_);

  const auto action = [this](EditorAction which) { return actions_->action(which); };
  recovery_->UseAction(action(EditorAction::kRestore), actions_->paletteMenu());
  picks_->UseActions({action(EditorAction::kPickBackground), action(EditorAction::kPickSurface),
                      action(EditorAction::kPickShadow), action(EditorAction::kPickShade)},
                     *statusBar());
  picks_->UseCloseMatchAction(action(EditorAction::kMatchPickedColors));
  sends_->UseMenu(actions_->paletteMenu(), action(EditorAction::kImport), *status_);
  palettePanel_->UseActions(
      action(EditorAction::kAddColorSet), action(EditorAction::kDeleteColorSet),
      action(EditorAction::kDuplicateColorSet),
      {action(EditorAction::kDeleteColorSet), nullptr, action(EditorAction::kMoveColorSetUp),
       action(EditorAction::kMoveColorSetDown), nullptr, action(EditorAction::kCopyTones)});
  reference_->UseActions(action(EditorAction::kCloseReference),
                         action(EditorAction::kExtractColors));
  reference_->RestoreAtStart();
  previewPictures_->UseVisionActions(
      {action(EditorAction::kNormalVision), action(EditorAction::kProtanVision),
       action(EditorAction::kDeutanVision), action(EditorAction::kTritanVision)});
  connect(previewPanel_, &PreviewPanel::pictureDropped, this, [this](const QString& path) {
    RunCommand([this, &path] { previewPictures_->ShowPicture(path); });
  });
}

// Tab goes through the panels column by column, each from top to bottom and left to right.
void MainWindow::SetReadingTabOrder() {
  const QList<QWidget*> order =
      toneControls_->ReadingOrder() + previewPanel_->ReadingOrder() + palettePanel_->ReadingOrder();
  for (QWidget* control : order) control->setFocusPolicy(Qt::StrongFocus);
  // Each call puts its second widget right behind its first, so the pairs must run from front to
  // back: A, B, C gives A-B, then B-C. Starting at 1 means an empty or one-item list makes no
  // call.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The frame goes where it was when the window last closed; the first time, to the screen's
// top-left corner, where placing the window itself would put the title bar above the screen's
// edge. Only a shown window knows its frame.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window can be shown more than once, for instance after being hidden; the later shows must
  // not move it away from where the user put it.
  if (placed_) return;
  placed_ = true;
  const bool restored = RestorePlacement(*this, *splitter_);
  room_->Fit();
  if (restored) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // setFramePosition counts the title bar and borders, so the frame's own corner lands at
        // the origin.
        windowHandle()->setFramePosition({0, 0});
      },
      Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool agreed = false;
  RunCommand([this, &agreed] { agreed = recovery_->ConfirmClose(); });
  // agreed is still false if ConfirmClose ended in an error, so a failed save keeps the window
  // open as Cancel does.
  if (!agreed) return event->ignore();
  // Stored only once closing is agreed, while the window and its splitter still have their final
  // sizes.
  SavePlacement(*this, *splitter_);
  room_->KeepShare();
  reference_->KeepOnClose();
  QMainWindow::closeEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
  // Events can arrive while the constructor is still running. actions_ is made after the panels
  // and commands that ShowTips uses, so a non-null actions_ means those pointers are set as well.
  if (event->type() == QEvent::LanguageChange && actions_ != nullptr) {
    // Captions only: what the user is editing, the colour set's name included, stays as it is.
    ShowCaptionsAnew(*this);
    // Follows the general captions, because the undo and redo captions also name their steps.
    actions_->ShowUndoSteps();
    ShowTips();
    // The captions' new sizes are laid out first.
    QMetaObject::invokeMethod(room_, &WindowRoom::Fit, Qt::QueuedConnection);
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::ShowTips() {
  toneControls_->ShowTips();
  schemePanel_->ShowTips();
  previewPanel_->ShowTips();
  palettePanel_->ShowTips();
  clipboard_->ShowTips();
  picks_->ShowTips();
  referencePanel_->ShowTips();
}

// A document at /art/hero gives "Tintfolio - [hero]"; one without a file name gives "Tintfolio -
// [Untitled]".
void MainWindow::UpdateTitle() {
  const QString& fileName = document_.fileName();
  const QString name =
      fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
  setWindowTitle(QStringLiteral("Tintfolio - [") + name + QStringLiteral("]"));
}

// The title stays as it is; Qt's modified state tells the desktop, and a mark in the status bar
// tells the user.
void MainWindow::ShowModified(bool modified) {
  setWindowModified(modified);
  unsavedMark_->setVisible(modified);
}

void MainWindow::OpenAtStart(const QString& path) {
  RunCommand([this, &path] { files_.OpenFile(path); });
}

void MainWindow::KeepWorkAndEnd() {
  RunCommand([this] { recovery_->KeepForEnd(); });
  // Asked for even when keeping the work ended in an error report.
  QCoreApplication::quit();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (FileDropOf(event->mimeData()->urls()) != FileDrop::kRefuse) event->acceptProposedAction();
}

// The drop's source waits until this returns, so the files are taken after it: a question or an
// error box then does not hold up the program the files came from.
void MainWindow::dropEvent(QDropEvent* event) {
  // Copied out now, since the event and its data are gone by the time the queued part runs.
  const QList<QUrl> urls = event->mimeData()->urls();
  const FileDrop drop = FileDropOf(urls);
  if (drop == FileDrop::kRefuse) return;
  event->acceptProposedAction();
  QStringList paths;
  for (const QUrl& url : urls) paths << url.toLocalFile();
  QMetaObject::invokeMethod(
      this,
      [this, drop, paths] {
        RunCommand([this, drop, &paths] {
          if (drop == FileDrop::kOpen) return files_.OpenDropped(paths.first());
          if (drop == FileDrop::kReference) return reference_->OpenFile(paths.first());
          // What remains after the two single-file cases is an import, which takes the whole list.
          // The selected row is read when the import runs, not at the moment of the drop.
          imports_.ImportFiles(paths, palettePanel_->selectedRow());
        });
      },
      Qt::QueuedConnection);
}

// The command has finished when this returns. Callers depend on that: closeEvent reads agreed
// straight afterwards, and several lambdas capture locals or signal arguments by reference.
// Queuing the command instead would leave those references dangling.
void MainWindow::RunCommand(const std::function<void()>& command) {
  RunReportingErrors(*desktop_, this, command);
}

}  // namespace tintfolio
