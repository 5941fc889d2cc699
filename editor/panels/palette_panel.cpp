#include "editor/panels/palette_panel.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/panels/panel_parts.h"
#include "editor/pictures/window_colors.h"
#include "editor/shared/help_texts.h"
#include "editor/shared/run_command.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/palette_list_view.h"
#include "palette/color_set_line.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr QSize kListLeastSize(160, 296);

QAction* Separator(QObject* parent) {
  auto* line = new QAction(parent);
  line->setSeparator(true);
  return line;
}

}  // namespace

PalettePanel::PalettePanel(PaletteDocument& document, EditHistory& history, Desktop& desktop,
                           QWidget* parent)
    : QGroupBox(parent),
      document_(document),
      history_(history),
      desktop_(desktop),
      nameEdit_(Named(new ColorSetNameEdit(this), "colorSetNameEdit")),
      list_(Named(new PaletteListView(this), "paletteList")),
      deleteButton_(GlyphButton(this, "deleteButton", WasteBinGlyph())),
      addButton_(GlyphButton(this, "addButton", SheetGlyph())) {
  Captioned(Named(this, "paletteGroup"), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "パレット"));
  nameEdit_->setFixedHeight(21);
  nameEdit_->setFocusPolicy(Qt::ClickFocus);
  list_->setModel(document.colorSets());
  list_->setMinimumSize(kListLeastSize);
  QPalette listPalette = list_->palette();
  listPalette.setColor(QPalette::Base, ToQColor(kSilver));
  list_->setPalette(listPalette);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 8, 8);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(6);
  grid->addWidget(CaptionLabel(this, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "名前:")), 0, 0);
  grid->addWidget(nameEdit_, 0, 1);
  grid->addWidget(list_, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(0);
  buttons->addStretch();
  buttons->addWidget(deleteButton_);
  buttons->addWidget(addButton_);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->setRowStretch(1, 1);
  grid->setColumnStretch(1, 1);

  connect(list_, &PaletteListView::colorSetRenamed, this, [this](int row, const std::string& name) {
    RunReportingErrors(desktop_, window(),
                       [this, row, &name] { history_.RenameColorSet(row, name); });
  });
  connect(&history_, &EditHistory::rowSelected, list_, &PaletteListView::SelectRow);
  connect(&history_, &EditHistory::colorSetRenamed, this, &PalettePanel::ShowNameOf);
}

// Only lines that were read whole are renamed.
void PalettePanel::ShowNameOf(int row) {
  nameEdit_->SetNameBytes(ParseColorSet(document_.line(row)).name);
}

int PalettePanel::selectedRow() const { return list_->selectedRow(); }

void PalettePanel::UseActions(QAction* add, QAction* remove, QAction* duplicate,
                              const QList<QAction*>& listMenu) {
  addAction_ = add;
  deleteAction_ = remove;
  connect(addButton_, &QToolButton::clicked, add, &QAction::trigger);
  connect(deleteButton_, &QToolButton::clicked, remove, &QAction::trigger);
  connect(nameEdit_, &ColorSetNameEdit::addRequested, add, &QAction::trigger);

  auto* rename = Named(
      CaptionedAction(new QAction(this), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "名前の変更")),
      "renameColorSetAction");
  rename->setShortcut(QKeySequence(Qt::Key_F2));
  rename->setShortcutContext(Qt::WidgetShortcut);
  connect(rename, &QAction::triggered, this, [this] { list_->EditName(list_->selectedRow()); });
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  list_->addActions({rename, duplicate});
  for (QAction* action : listMenu) list_->addAction(action ? action : Separator(this));
  ShowTips();
}

QList<QWidget*> PalettePanel::ReadingOrder() const {
  return {nameEdit_, list_, deleteButton_, addButton_};
}

void PalettePanel::ShowTips() {
  nameEdit_->ShowTip();
  list_->setToolTip(
      tr("カラーセット: クリックで呼び出し, F2 またはダブルクリックで名前の変更, "
         "右クリックでメニュー"));
  if (addAction_ == nullptr) return;
  addButton_->setToolTip(CommandTip(*addAction_));
  deleteButton_->setToolTip(CommandTip(*deleteAction_));
}

}  // namespace tintfolio
