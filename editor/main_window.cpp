#include "editor/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "color/color_text.h"
#include "editor/pictures/strip_picture.h"
#include "editor/platform/language.h"
#include "editor/tone_clipboard.h"
#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/palette_list_view.h"
#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/screen_pick_button.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/weight_preset_box.h"
#include "editor/window_captions.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

struct LanguageItem {
  const char* name;
  const char* caption;
  Language::Choice choice;
};

constexpr std::array<LanguageItem, 3> kLanguageItems = {{
    {"automaticLanguageAction", "自動 / Automatic", Language::Choice::kAutomatic},
    {"japaneseAction", "日本語", Language::Choice::kJapanese},
    {"englishAction", "English", Language::Choice::kEnglish},
}};

// The undo step each tone parameter's strip makes, in the source language.
constexpr std::array<const char*, kToneParameterCount> kSliderSteps = {{
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の輝度の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色相の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の彩度の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の輝度の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色相の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の彩度の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の輝度の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色相の変更"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の彩度の変更"),
}};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

MainWindow::MainWindow(std::unique_ptr<Desktop> desktop)
    : desktop_(std::move(desktop)),
      files_(document_, toneEditor_, *desktop_, this),
      history_(toneEditor_, document_),
      imports_(history_, toneEditor_, *desktop_, this) {
  setWindowTitle(QStringLiteral("Tintfolio"));
  setAcceptDrops(true);
  setPalette(style()->standardPalette());
  setCentralWidget(BuildClientArea());
  BuildActions();
  SetReadingTabOrder();
  BuildToneClipboard();
  BuildPickButtons();
  BuildPaletteListMenu();
  BuildHelpMenu();
  SetControlTips();
  ConnectSliders();
  ConnectToneEditor();
  ConnectDocument();
  ConnectHistory();
  ShowParams();
  ShowTones();
  ShowScheme();
}

// The frame, title bar included, goes to the screen's top-left corner; placing the window itself
// there would put the title bar above the screen's edge. Only a shown window knows its frame.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (placed_) return;
  placed_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        windowHandle()->setFramePosition({0, 0});
      },
      Qt::QueuedConnection);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddAction(QMenu* menu, const char* name, const char* caption,
                               QKeySequence shortcut, void (MainWindow::*command)()) {
  QAction* action = Named(CaptionedAction(menu->addAction(QString()), caption), name);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  connect(action, &QAction::triggered, this,
          [this, command] { RunCommand([this, command] { (this->*command)(); }); });
  return action;
}

void MainWindow::BuildActions() {
  QMenu* palette = CaptionedMenu(menuBar()->addMenu(QString()), QT_TR_NOOP("パレット(&F)"));
  AddAction(palette, "newAction", QT_TR_NOOP("新規作成(&N)"), {}, &MainWindow::NewPalette);
  AddAction(palette, "openAction", QT_TR_NOOP("開く(&O)..."), QKeySequence(Qt::CTRL | Qt::Key_O),
            &MainWindow::OpenPalette);
  AddAction(palette, "saveAction", QT_TR_NOOP("上書き保存(&S)"), QKeySequence(Qt::CTRL | Qt::Key_S),
            &MainWindow::SavePalette);
  AddAction(palette, "saveAsAction", QT_TR_NOOP("名前を付けて保存(&A)..."), {},
            &MainWindow::SavePaletteAs);
  AddAction(palette, "exportAction", QT_TR_NOOP("エクスポート(&E)..."),
            QKeySequence(Qt::CTRL | Qt::Key_E), &MainWindow::ExportPalette);
  AddAction(palette, "importAction", QT_TR_NOOP("インポート(&I)..."),
            QKeySequence(Qt::CTRL | Qt::Key_I), &MainWindow::ImportPalettes);
  restoreAction_ = AddAction(palette, "restoreAction", QT_TR_NOOP("前回の作業を復元(&R)"), {},
                             &MainWindow::RestoreLastWork);
  restoreAction_->setEnabled(recovery_.exists());
  connect(palette, &QMenu::aboutToShow, this,
          [this] { restoreAction_->setEnabled(recovery_.exists()); });
  palette->addSeparator();
  addColorSetAction_ = AddAction(palette, "addColorSetAction", QT_TR_NOOP("カラーセットの追加(&A)"),
                                 QKeySequence(Qt::Key_Insert), &MainWindow::AddColorSet);
  deleteColorSetAction_ =
      AddAction(palette, "deleteColorSetAction", QT_TR_NOOP("カラーセットの削除(&D)"),
                QKeySequence(Qt::Key_Delete), &MainWindow::DeleteColorSet);
  QMenu* tidy = CaptionedMenu(palette->addMenu(QString()), QT_TR_NOOP("カラーセットの整頓(&M)"));
  AddAction(tidy, "moveColorSetUpAction", QT_TR_NOOP("上へ移動(&U)"),
            QKeySequence(Qt::CTRL | Qt::Key_Up), &MainWindow::MoveColorSetUp);
  AddAction(tidy, "moveColorSetDownAction", QT_TR_NOOP("下へ移動(&D)"),
            QKeySequence(Qt::CTRL | Qt::Key_Down), &MainWindow::MoveColorSetDown);
  palette->addSeparator();
  AddAction(palette, "exitAction", QT_TR_NOOP("終了(&X)"), {}, &MainWindow::Exit);

  QMenu* edit = CaptionedMenu(menuBar()->addMenu(QString()), QT_TR_NOOP("編集(&D)"));
  undoAction_ = AddAction(edit, "undoAction", QT_TR_NOOP("元に戻す(&U)"),
                          QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::Undo);
  redoAction_ = AddAction(edit, "redoAction", QT_TR_NOOP("やり直し(&R)"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &MainWindow::Redo);
  redoAction_->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});

  edit->addSeparator();
  AddAction(edit, "copyTonesAction", QT_TR_NOOP("色のコピー(&C)"), QKeySequence::Copy,
            &MainWindow::CopyTones);
  AddAction(edit, "pasteSurfaceAction", QT_TR_NOOP("表面に色を貼り付け(&P)"), QKeySequence::Paste,
            &MainWindow::PasteSurface);

  QMenu* other = CaptionedMenu(menuBar()->addMenu(QString()), QT_TR_NOOP("その他(&E)"));
  pickActions_[0] = AddAction(other, "pickBackgroundAction",
                              QT_TR_NOOP("マウスカーソル下の色をプレビュー背景色に"),
                              QKeySequence(Qt::Key_F5), &MainWindow::PickBackgroundFromScreen);
  AddAction(other, "whiteBackgroundAction", QT_TR_NOOP("プレビュー背景を白に戻す"), {},
            &MainWindow::MakeBackgroundWhite);
  AddAction(other, "invertPreviewOptionsAction", QT_TR_NOOP("プレビューオプションの反転"),
            QKeySequence(Qt::Key_F6), &MainWindow::InvertPreviewOptions);
  other->addSeparator();
  pickActions_[1] =
      AddAction(other, "pickSurfaceAction", QT_TR_NOOP("マウスカーソル下の色を表面に設定"),
                QKeySequence(Qt::Key_F1), &MainWindow::PickSurfaceFromScreen);
  pickActions_[2] =
      AddAction(other, "pickShadowAction", QT_TR_NOOP("マウスカーソル下の色を影に設定"),
                QKeySequence(Qt::Key_F2), &MainWindow::PickShadowFromScreen);
  pickActions_[3] =
      AddAction(other, "pickShadeAction", QT_TR_NOOP("マウスカーソル下の色を陰に設定"),
                QKeySequence(Qt::Key_F3), &MainWindow::PickShadeFromScreen);

  other->addSeparator();
  BuildLanguageMenu(other);

  connect(addButton_, &QToolButton::clicked, addColorSetAction_, &QAction::trigger);
  connect(deleteButton_, &QToolButton::clicked, deleteColorSetAction_, &QAction::trigger);
}

// Named in both languages, so that whoever cannot read the one shown still finds it.
void MainWindow::BuildLanguageMenu(QMenu* parent) {
  QMenu* menu = parent->addMenu(Text("言語 / Language"));
  menu->menuAction()->setObjectName(QStringLiteral("languageMenuAction"));
  auto* choices = new QActionGroup(menu);
  for (const LanguageItem& item : kLanguageItems) {
    QAction* action = Named(menu->addAction(Text(item.caption)), item.name);
    action->setCheckable(true);
    action->setChecked(item.choice == Language::Chosen());
    choices->addAction(action);
    connect(action, &QAction::triggered, this,
            [choice = item.choice] { Language::Choose(choice); });
  }
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QMainWindow::changeEvent(event);
}

// Captions only: what the user is editing, the colour set's name included, stays as it is.
void MainWindow::RetranslateUi() {
  ShowCaptionsAnew(*this);
  ShowUndoSteps();
  SetControlTips();
}

// Tab goes through the groups column by column, each from top to bottom and left to right.
void MainWindow::SetReadingTabOrder() {
  const auto slider = [this](ToneParameter parameter) {
    return sliders_[static_cast<std::size_t>(parameter)];
  };
  const std::vector<QWidget*> order = {presetBox_,
                                       slider(ToneParameter::kSurfaceY),
                                       slider(ToneParameter::kShadowYRatio),
                                       slider(ToneParameter::kShadeYRatio),
                                       wheelViewButton_,
                                       sliderViewButton_,
                                       wheel_,
                                       slider(ToneParameter::kSurfaceHue),
                                       slider(ToneParameter::kSurfaceSat),
                                       slider(ToneParameter::kShadowHueOffset),
                                       slider(ToneParameter::kShadowSatOffset),
                                       slider(ToneParameter::kShadeHueOffset),
                                       slider(ToneParameter::kShadeSatOffset),
                                       colorPreviewCheck_,
                                       gradientCheck_,
                                       nameEdit_,
                                       paletteList_,
                                       deleteButton_,
                                       addButton_};
  for (QWidget* control : order) control->setFocusPolicy(Qt::StrongFocus);
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

// The tones as hex text: a read-only field in the status bar, copy and paste on each tone swatch.
void MainWindow::BuildToneClipboard() {
  toneHexField_ = Named(new QLineEdit(this), "toneHexField");
  toneHexField_->setReadOnly(true);
  toneHexField_->setFocusPolicy(Qt::ClickFocus);
  toneHexField_->setToolTip(tr("表面・影・陰の色"));
  toneHexField_->setFixedWidth(
      toneHexField_->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD  #DDDDDD  #DDDDDD")) +
      12);
  // An opaque bar: a new readout repaints the bar, not the window beneath it.
  statusBar()->setAutoFillBackground(true);
  statusBar()->addPermanentWidget(toneHexField_);
  const auto showHex = [this] {
    QStringList hex;
    for (const TColor color : toneEditor_.tones().colors) {
      hex.append(QString::fromStdString(HexColorText(color)));
    }
    toneHexField_->setText(hex.join(QStringLiteral("  ")));
  };
  connect(&toneEditor_, &ToneEditor::tonesChanged, this, showHex);
  showHex();
  const char* const names[] = {"surfaceSwatch", "shadowSwatch", "shadeSwatch"};
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    ColorSwatch* swatch = Named(colorSwatches_[tone], names[tone]);
    swatch->OfferCopyAndPaste();
    connect(swatch, &ColorSwatch::colorPasted, this,
            [this, tone](TColor color) { PasteTone(tone, color); });
  }
}

// One pick button for each tone and for the preview background, in the status bar, each doing
// what its key does over the pixel it is clicked on.
void MainWindow::BuildPickButtons() {
  struct PickButton {
    const char* name;
    const char* caption;
    const char* action;
  };
  const PickButton buttons[] = {
      {"pickSurfaceButton", QT_TR_NOOP("表面"), "pickSurfaceAction"},
      {"pickShadowButton", QT_TR_NOOP("影"), "pickShadowAction"},
      {"pickShadeButton", QT_TR_NOOP("陰"), "pickShadeAction"},
      {"pickBackgroundButton", QT_TR_NOOP("背景"), "pickBackgroundAction"},
  };
  statusBar()->addWidget(Captioned(new QLabel(this), QT_TR_NOOP("画面から色を取得:")));
  for (const PickButton& spec : buttons) {
    auto* button = Captioned(Named(new ScreenPickButton(this), spec.name), spec.caption);
    QAction* pick = findChild<QAction*>(QString::fromLatin1(spec.action));
    pickButtons_.push_back({button, pick});
    connect(button, &ScreenPickButton::pickRequested, pick, &QAction::trigger);
    connect(pick, &QAction::enabledChanged, button, &QWidget::setEnabled);
    statusBar()->addWidget(button);
  }
}

// The list's right-click menu holds the window's commands on colour sets, and rename.
void MainWindow::BuildPaletteListMenu() {
  auto* rename =
      Named(CaptionedAction(new QAction(this), QT_TR_NOOP("名前の変更")), "renameColorSetAction");
  rename->setShortcut(QKeySequence(Qt::Key_F2));
  rename->setShortcutContext(Qt::WidgetShortcut);
  connect(rename, &QAction::triggered, this,
          [this] { paletteList_->EditName(paletteList_->selectedRow()); });
  auto* duplicate =
      Named(CaptionedAction(new QAction(this), QT_TR_NOOP("複製")), "duplicateColorSetAction");
  connect(duplicate, &QAction::triggered, this,
          [this] { RunCommand([this] { DuplicateColorSet(); }); });
  const auto separator = [this] {
    auto* line = new QAction(this);
    line->setSeparator(true);
    return line;
  };
  const auto action = [this](const char* name) {
    return findChild<QAction*>(QString::fromLatin1(name));
  };
  paletteList_->setContextMenuPolicy(Qt::ActionsContextMenu);
  paletteList_->addActions({rename, duplicate, deleteColorSetAction_, separator(),
                            action("moveColorSetUpAction"), action("moveColorSetDownAction"),
                            separator(), action("copyTonesAction")});
  connect(paletteList_, &PaletteListView::colorSetRenamed, this,
          [this](int row, const std::string& name) {
            RunCommand([this, row, &name] { history_.RenameColorSet(row, name); });
          });
}

void MainWindow::ConnectSliders() {
  for (int i = 0; i < kToneParameterCount; ++i) {
    const auto parameter = static_cast<ToneParameter>(i);
    ToneSlider* slider = sliders_[static_cast<std::size_t>(i)];
    const QString step = Text(kSliderSteps[static_cast<std::size_t>(i)]);
    connect(slider, &ToneSlider::pressed, &history_, &EditHistory::BeginDrag);
    connect(slider, &ToneSlider::released, &history_, &EditHistory::EndDrag);
    connect(slider, &ToneSlider::valueChosen, this, [this, parameter, step](float value) {
      EditTones(step, [this, parameter, value] { toneEditor_.SetParameter(parameter, value); });
    });
  }
  // A ratio set by hand matches no preset.
  for (const ToneParameter ratio : {ToneParameter::kShadowYRatio, ToneParameter::kShadeYRatio}) {
    connect(sliders_[static_cast<std::size_t>(ratio)], &ToneSlider::pressed, presetBox_,
            &WeightPresetBox::ShowCustom);
  }
  connect(presetBox_, &WeightPresetBox::ratiosChosen, this, [this](float shadow, float shade) {
    EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "重みプリセットの適用")),
              [this, shadow, shade] { toneEditor_.SetLuminanceRatios(shadow, shade); });
  });
  connect(wheel_, &HueSaturationWheel::pressed, &history_, &EditHistory::BeginDrag);
  connect(wheel_, &HueSaturationWheel::released, &history_, &EditHistory::EndDrag);
  connect(wheel_, &HueSaturationWheel::pointChosen, this,
          [this](ToneIndex tone, float hue, float saturation) {
            EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "ホイールでの色の変更")),
                      [this, tone, hue, saturation] {
                        toneEditor_.SetWheelPoint(tone, hue, saturation);
                      });
          });
  connect(schemePalette_, &SchemePaletteView::slotChosen, this, [this](int slot) {
    EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "配色スロットの選択")),
              [this, slot] { toneEditor_.ChooseSlot(slot); });
  });
  connect(wheelViewButton_, &QToolButton::clicked, this, [this] { ShowSlidersPage(false); });
  connect(sliderViewButton_, &QToolButton::clicked, this, [this] { ShowSlidersPage(true); });
  connect(paletteList_, &PaletteListView::colorSetRecalled, this,
          [this](int row) { RunCommand([this, row] { RecallColorSet(row); }); });
}

void MainWindow::ConnectToneEditor() {
  connect(&toneEditor_, &ToneEditor::paramsChanged, this, &MainWindow::ShowParams);
  connect(&toneEditor_, &ToneEditor::tonesChanged, this, &MainWindow::ShowTones);
  connect(&toneEditor_, &ToneEditor::slotsChanged, this, &MainWindow::ShowScheme);
  connect(&toneEditor_, &ToneEditor::backgroundChanged, this, [this] {
    ShowScheme();
    preview_->SetBackground(toneEditor_.background());
  });
}

void MainWindow::ConnectDocument() {
  connect(&document_, &PaletteDocument::named, this, &MainWindow::UpdateTitle);
  connect(&document_, &PaletteDocument::saved, this, [this] { recovery_.Remove(); });
}

void MainWindow::ConnectHistory() {
  QUndoStack& stack = history_.stack();
  connect(&stack, &QUndoStack::indexChanged, this, &MainWindow::ShowUndoSteps);
  connect(&stack, &QUndoStack::cleanChanged, this, &MainWindow::ShowUndoSteps);
  ShowUndoSteps();
  connect(&history_, &EditHistory::rowSelected, paletteList_, &PaletteListView::SelectRow);
}

void MainWindow::ShowUndoSteps() {
  const QUndoStack& stack = history_.stack();
  const auto caption = [](const QString& command, const QString& step) {
    return step.isEmpty() ? command : command + QStringLiteral(": ") + EditHistory::StepName(step);
  };
  undoAction_->setEnabled(stack.canUndo());
  undoAction_->setText(caption(tr("元に戻す(&U)"), stack.undoText()));
  redoAction_->setEnabled(stack.canRedo());
  redoAction_->setText(caption(tr("やり直し(&R)"), stack.redoText()));
}

void MainWindow::EditTones(const QString& text, const std::function<void()>& edit) {
  history_.EditTones(text, edit);
}

void MainWindow::ShowParams() {
  const ToneParams& params = toneEditor_.params();
  for (int i = 0; i < kToneParameterCount; ++i) {
    sliders_[static_cast<std::size_t>(i)]->SetValue(
        ParameterOf(params, static_cast<ToneParameter>(i)));
  }
  sliders_[static_cast<std::size_t>(ToneParameter::kSurfaceSat)]->SetBar(
      SatBarPicture(params.surfaceHue));
  wheel_->ShowTones(params, toneEditor_.tones().colors);
}

void MainWindow::ShowTones() {
  const ToneColors& tones = toneEditor_.tones();
  for (std::size_t tone = 0; tone < 3; ++tone) {
    greySwatches_[tone]->SetColor(tones.greys[tone]);
    colorSwatches_[tone]->SetColor(tones.colors[tone]);
  }
  preview_->SetTones(tones);
  wheel_->ShowTones(toneEditor_.params(), tones.colors);
}

void MainWindow::ShowScheme() {
  schemePalette_->ShowScheme(toneEditor_.schemeSlots(), toneEditor_.currentSlot(),
                             toneEditor_.background());
}

void MainWindow::ShowSlidersPage(bool sliders) {
  slidersPage_->setVisible(sliders);
  wheelPage_->setVisible(!sliders);
}

void MainWindow::ApplyPreviewOptions() {
  preview_->SetOptions(colorPreviewCheck_->isChecked(), gradientCheck_->isChecked());
}

void MainWindow::UpdateTitle() {
  const QString& fileName = document_.fileName();
  const QString name =
      fileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fileName).fileName();
  setWindowTitle(QStringLiteral("Tintfolio - [") + name + QStringLiteral("]"));
}

void MainWindow::OpenAtStart(const QString& path) {
  RunCommand([this, &path] { files_.OpenFile(path); });
}

void MainWindow::NewPalette() { files_.New(); }

void MainWindow::OpenPalette() { files_.Open(); }

void MainWindow::SavePalette() { files_.Save(); }

void MainWindow::SavePaletteAs() { files_.SaveAs(); }

void MainWindow::ExportPalette() { files_.Export(); }

void MainWindow::ImportPalettes() { imports_.Import(paletteList_->selectedRow()); }

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (FileDropOf(event->mimeData()->urls()) != FileDrop::kRefuse) event->acceptProposedAction();
}

// The drop's source waits until this returns, so the files are taken after it: a question or an
// error box then does not hold up the program the files came from.
void MainWindow::dropEvent(QDropEvent* event) {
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
          imports_.ImportFiles(paths, paletteList_->selectedRow());
        });
      },
      Qt::QueuedConnection);
}

void MainWindow::Undo() { history_.stack().undo(); }

void MainWindow::Redo() { history_.stack().redo(); }

// The recovered palette keeps the name of its file and counts as changed, so that a save
// writes it there and a New asks first.
void MainWindow::RestoreLastWork() {
  if (!files_.ConfirmSaveChanges()) return;
  const Recovery recovery = recovery_.Load();
  document_.Load(recovery.palette.lines, recovery.fileName);
  document_.MarkModified();
  toneEditor_.Restore({recovery.params, recovery.palette.schemeSlots, recovery.currentSlot,
                       recovery.palette.background});
}

void MainWindow::closeEvent(QCloseEvent* event) {
  RunCommand([this] {
    if (!document_.modified()) return recovery_.Remove();
    recovery_.Save({document_.fileName(), toneEditor_.params(), toneEditor_.currentSlot(),
                    document_.ToFile(toneEditor_.background(), toneEditor_.schemeSlots())});
  });
  QMainWindow::closeEvent(event);
}

void MainWindow::Exit() { close(); }

void MainWindow::AddColorSet() {
  const ToneColors& tones = toneEditor_.tones();
  const ColorSet set{tones.colors[kSurface], tones.colors[kShadow], tones.colors[kShade],
                     toneEditor_.params(), nameEdit_->nameBytes()};
  history_.AddColorSet(FormatColorSet(set), paletteList_->selectedRow());
}

void MainWindow::DeleteColorSet() {
  const int row = paletteList_->selectedRow();
  if (row < 0) return;
  history_.DeleteColorSet(row, [this](int next) { RecallColorSet(next); });
}

void MainWindow::MoveColorSetUp() {
  const int row = paletteList_->selectedRow();
  if (row <= 0) return;
  history_.MoveColorSet(row, row - 1);
}

void MainWindow::DuplicateColorSet() {
  const int row = paletteList_->selectedRow();
  if (row >= 0) history_.DuplicateColorSet(row);
}

void MainWindow::MoveColorSetDown() {
  const int row = paletteList_->selectedRow();
  if (row < 0 || row >= document_.count() - 1) return;
  history_.MoveColorSet(row, row + 1);
}

// The line is read whole before anything changes.
void MainWindow::RecallColorSet(int row) {
  const ColorSet set = ParseListLine(document_.line(row), static_cast<std::size_t>(row));
  EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "カラーセットの呼び出し")),
            [this, &set] { toneEditor_.SetParams(set.params); });
  nameEdit_->SetNameBytes(set.name);
}

// The pick commands stay disabled while a pick is open, so no second one can start; the colour
// goes to the tone asked for when the pick started, as a step of its own.
void MainWindow::PickFromScreen(const QString& step, const std::function<void(TColor)>& apply) {
  EnableScreenPicks(false);
  desktop_->PickScreenColor([this, step, apply](const ScreenPick& pick) {
    EnableScreenPicks(true);
    switch (pick.outcome) {
      case ScreenPick::Outcome::kPicked:
        return RunCommand([this, &step, &apply, &pick] {
          history_.EditTonesApart(step, [&apply, &pick] { apply(pick.color); });
        });
      case ScreenPick::Outcome::kCancelled:
        return;
      case ScreenPick::Outcome::kFailed:
        return desktop_->ShowError(this, tr("画面の色を読み取れません。"));
    }
  });
}

void MainWindow::EnableScreenPicks(bool enabled) {
  for (QAction* pick : pickActions_) pick->setEnabled(enabled);
}

void MainWindow::PickToneFromScreen(ToneIndex tone, const QString& step) {
  PickFromScreen(step, [this, tone](TColor color) { toneEditor_.PickTone(tone, color); });
}

void MainWindow::PickSurfaceFromScreen() {
  PickToneFromScreen(kSurface, Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色の取得")));
}

void MainWindow::PickShadowFromScreen() {
  PickToneFromScreen(kShadow, Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色の取得")));
}

void MainWindow::PickShadeFromScreen() {
  PickToneFromScreen(kShade, Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色の取得")));
}

void MainWindow::PickBackgroundFromScreen() {
  PickFromScreen(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "プレビュー背景色の取得")),
                 [this](TColor color) { toneEditor_.SetBackground(color); });
}

void MainWindow::MakeBackgroundWhite() {
  EditTones(Text(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "プレビュー背景を白に戻す")),
            [this] { toneEditor_.SetBackground(GreyColor(255)); });
}

void MainWindow::InvertPreviewOptions() {
  colorPreviewCheck_->setChecked(!colorPreviewCheck_->isChecked());
  gradientCheck_->setChecked(!gradientCheck_->isChecked());
  ApplyPreviewOptions();
}

// From a palette list item with the focus, that colour set's tones; otherwise the tones shown.
void MainWindow::CopyTones() {
  const int row = paletteList_->selectedRow();
  if (paletteList_->hasFocus() && row >= 0) {
    const ColorSet set = ParseListLine(document_.line(row), static_cast<std::size_t>(row));
    return CopyTonesToClipboard({set.surfaceColor, set.shadowColor, set.shadeColor});
  }
  CopyTonesToClipboard(toneEditor_.tones().colors);
}

void MainWindow::PasteSurface() {
  const std::optional<TColor> color = ClipboardColor();
  if (!color) throw Error(NoColorOnClipboardNote().toStdString());
  PasteTone(kSurface, *color);
}

void MainWindow::PasteTone(ToneIndex tone, TColor color) {
  // Kept in the source language, as every step name is, so undo reads right after a change of
  // language too.
  constexpr const char* kSteps[] = {
      QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色の貼り付け"),
      QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色の貼り付け"),
      QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色の貼り付け")};
  EditTones(Text(kSteps[tone]), [this, tone, color] { toneEditor_.PickTone(tone, color); });
}

void MainWindow::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const Error& error) {
    desktop_->ShowError(this, QString::fromUtf8(error.what()));
  } catch (const std::bad_alloc&) {
    desktop_->ShowError(this, tr("メモリが足りないため、操作を完了できませんでした。"));
  }
}

}  // namespace tintfolio
