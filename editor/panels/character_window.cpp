#include "editor/panels/character_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/file_io.h"
#include "color/color_text.h"
#include "editor/model/color_set_list_model.h"
#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/palette_panel.h"
#include "editor/panels/preview_panel.h"
#include "editor/platform/desktop.h"
#include "editor/shared/dialog_files.h"
#include "editor/shared/run_command.h"
#include "editor/widgets/character_view.h"
#include "palette/color_set_line.h"
#include "picture/png_file.h"

namespace tintfolio {
namespace {

constexpr int kNoPartSelected = -1;

QStringList PictureTypes() {
  return {CharacterWindow::tr("画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)")};
}

std::filesystem::path PathOrNone(const QString& path) {
  return path.isEmpty() ? std::filesystem::path() : LocalPath(path);
}

// The pixels of the part that touch another part or the outside, in a pattern of black and white
// that shows on any colour.
QImage OutlineOf(const CharacterParts& parts, std::size_t part) {
  const int width = parts.size.width();
  const int height = parts.size.height();
  QImage outline(parts.size, QImage::Format_ARGB32);
  outline.fill(Qt::transparent);
  const auto partAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return kNoPart;
    return parts.partOf[static_cast<std::size_t>(y * width + x)];
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (partAt(x, y) != part) continue;
      const bool edge = partAt(x - 1, y) != part || partAt(x + 1, y) != part ||
                        partAt(x, y - 1) != part || partAt(x, y + 1) != part;
      if (edge) outline.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  return outline;
}

}  // namespace

CharacterWindow::CharacterWindow(ToneEditor& editor, PaletteDocument& document,
                                 EditHistory& history, PreviewPanel& preview,
                                 const PalettePanel& palette, Desktop& desktop, QWidget* owner)
    : QWidget(owner, Qt::Window),
      editor_(editor),
      document_(document),
      history_(history),
      preview_(preview),
      palette_(palette),
      desktop_(desktop) {
  setObjectName(QStringLiteral("characterWindow"));
  setWindowTitle(tr("キャラクター"));
  BuildLayout();
  connect(&editor_, &ToneEditor::tonesChanged, this,
          [this] { Run([this] { ComposeCurrentSet(); }); });
  connect(&preview_, &PreviewPanel::paintingOptionsChanged, this, [this] {
    Run([this] {
      Prepare();
      ComposeAll();
    });
  });
  const ColorSetListModel* sets = document_.colorSets();
  const auto composeAll = [this] { Run([this] { ComposeAll(); }); };
  connect(sets, &ColorSetListModel::dataChanged, this, composeAll);
  connect(sets, &ColorSetListModel::modelReset, this, composeAll);
  connect(sets, &ColorSetListModel::rowsInserted, this, composeAll);
  connect(sets, &ColorSetListModel::rowsRemoved, this, composeAll);
  connect(sets, &ColorSetListModel::rowsMoved, this, composeAll);
}

void CharacterWindow::BuildLayout() {
  auto* openButton = new QToolButton(this);
  openButton->setText(tr("キャラクターを開く..."));
  connect(openButton, &QToolButton::clicked, this, [this] { Run([this] { Open(); }); });
  fitButton_ = new QToolButton(this);
  fitButton_->setObjectName(QStringLiteral("fitCharacterButton"));
  fitButton_->setText(tr("全体を表示"));
  fitButton_->setCheckable(true);
  fitButton_->setChecked(true);
  actualSizeButton_ = new QToolButton(this);
  actualSizeButton_->setObjectName(QStringLiteral("actualSizeCharacterButton"));
  actualSizeButton_->setText(QStringLiteral("100%"));
  actualSizeButton_->setCheckable(true);
  auto* saveButton = new QToolButton(this);
  saveButton->setObjectName(QStringLiteral("saveCharacterPictureButton"));
  saveButton->setText(tr("キャラクターの絵を保存..."));
  connect(saveButton, &QToolButton::clicked, this,
          [this] { Run([this] { SaveCharacterPicture(); }); });

  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setAlignment(Qt::AlignCenter);
  view_ = new CharacterView(scroll);
  scroll->setWidget(view_);
  connect(view_, &CharacterView::pixelClicked, this, [this](QPoint pixel) { SelectPartAt(pixel); });
  connect(fitButton_, &QToolButton::clicked, this, [this] {
    view_->SetFitted(true);
    fitButton_->setChecked(true);
    actualSizeButton_->setChecked(false);
  });
  connect(actualSizeButton_, &QToolButton::clicked, this, [this] {
    view_->SetFitted(false);
    fitButton_->setChecked(false);
    actualSizeButton_->setChecked(true);
  });

  partLabel_ = new QLabel(this);
  partLabel_->setWordWrap(true);
  auto* buttons = new QHBoxLayout;
  for (QToolButton* button : {openButton, fitButton_, actualSizeButton_, saveButton}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(scroll, 1);
  layout->addWidget(partLabel_);
  ShowSelection();
  resize(640, 680);
}

void CharacterWindow::Run(const std::function<void()>& command) {
  RunReportingErrors(desktop_, this, command);
}

const QImage& CharacterWindow::picture() const { return std::as_const(*view_).picture(); }

void CharacterWindow::Open() {
  const QString start = DialogStartFolder(FileDialog::kPicture, document_.fileName());
  const auto flats =
      desktop_.AskOpenFileName(this, tr("キャラクターの下塗りの絵を選ぶ"), PictureTypes(), start);
  if (!flats || flats->path.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kPicture, flats->path);
  const QString folder = QFileInfo(flats->path).absolutePath();
  const auto shading = desktop_.AskOpenFileName(this, tr("陰影の絵を選ぶ (なければキャンセル)"),
                                                PictureTypes(), folder);
  const auto lineArt =
      desktop_.AskOpenFileName(this, tr("線画を選ぶ (なければキャンセル)"), PictureTypes(), folder);
  OpenFiles(flats->path, shading ? shading->path : QString(), lineArt ? lineArt->path : QString());
}

void CharacterWindow::OpenFiles(const QString& flats, const QString& shading,
                                const QString& lineArt) {
  CharacterPictures pictures =
      ReadCharacterPictures(LocalPath(flats), PathOrNone(shading), PathOrNone(lineArt));
  const SheetOptions painting = preview_.PaintingOptions();
  auto composer = std::make_unique<CharacterComposer>(pictures, painting.thresholds, painting.soft);
  pictures_ = std::move(pictures);
  composer_ = std::move(composer);
  options_ = {painting.thresholds, painting.soft, painting.inColor, painting.vision};
  paths_ = {flats, shading, lineArt};
  selectedPart_ = kNoPartSelected;
  ComposeAll();
  view_->SetFitted(fitButton_->isChecked());
  show();
  raise();
  activateWindow();
}

// The masks depend on the thresholds and the edges; the views only on the tones.
void CharacterWindow::Prepare() {
  const SheetOptions painting = preview_.PaintingOptions();
  const CharacterOptions options{painting.thresholds, painting.soft, painting.inColor,
                                 painting.vision};
  const bool sameMasks = options.thresholds == options_.thresholds && options.soft == options_.soft;
  options_ = options;
  if (composer_ && !sameMasks) {
    composer_ = std::make_unique<CharacterComposer>(pictures_, options_.thresholds, options_.soft);
  }
}

std::array<TColor, 3> CharacterWindow::EditorTones() const {
  return options_.inColor ? editor_.tones().colors : editor_.tones().greys;
}

// Without colour sets each part shows its flat colour. A line that cannot be read raises before
// the picture changes.
void CharacterWindow::ComposeAll() {
  if (!composer_) return;
  const std::vector<CharacterPart>& parts = composer_->parts().parts;
  const std::vector<ColorSet> sets = ParseListLines(document_.colorSets()->lines());
  std::vector<std::array<TColor, 3>> tones;
  if (sets.empty()) {
    setOfPart_.assign(parts.size(), 0);
    for (const CharacterPart& part : parts) tones.push_back({part.flat, part.flat, part.flat});
  } else {
    setOfPart_ = SetsOfParts(parts, sets);
    tones = TonesOfParts(parts, sets, options_.inColor);
    const auto current = static_cast<std::size_t>(palette_.selectedRow());
    for (std::size_t part = 0; part < parts.size(); ++part) {
      if (setOfPart_[part] == current) tones[part] = EditorTones();
    }
  }
  composer_->Compose(tones, editor_.background(), options_.vision, view_->picture());
  view_->ShowPicture();
  ShowSelection();
}

void CharacterWindow::ComposeCurrentSet() {
  if (!composer_ || document_.count() == 0 || setOfPart_.empty()) return;
  const int row = palette_.selectedRow();
  if (row < 0) return;
  for (std::size_t part = 0; part < setOfPart_.size(); ++part) {
    if (setOfPart_[part] != static_cast<std::size_t>(row)) continue;
    composer_->ComposePart(part, EditorTones(), editor_.background(), options_.vision,
                           view_->picture());
  }
  view_->update();
}

void CharacterWindow::SelectPartAt(QPoint pixel) {
  if (!composer_) return;
  const CharacterParts& parts = composer_->parts();
  const std::uint8_t part =
      parts.partOf[static_cast<std::size_t>(pixel.y() * parts.size.width() + pixel.x())];
  selectedPart_ = part == kNoPart ? kNoPartSelected : part;
  ShowSelection();
}

void CharacterWindow::ShowSelection() {
  if (!composer_ || selectedPart_ == kNoPartSelected) {
    view_->SetOutline({});
    partLabel_->setText(composer_ ? tr("パーツをクリックして選び、パレットのカラーセットを選ぶと、"
                                       "そのパーツにカラーセットを割り当てます。")
                                  : tr("「キャラクターを開く...」で下塗りの絵 (パーツごとに一色、"
                                       "外は透明)、陰影の絵、線画を選びます。"));
    return;
  }
  const auto part = static_cast<std::size_t>(selectedPart_);
  view_->SetOutline(OutlineOf(composer_->parts(), part));
  const QString flat = QString::fromStdString(HexColorText(composer_->parts().parts[part].flat));
  const bool hasSet = part < setOfPart_.size() && document_.count() > 0;
  const QString name =
      hasSet ? QString::fromStdU16String(Cp932ToUtf16(
                   ParseColorSet(document_.line(static_cast<int>(setOfPart_[part]))).name))
             : QString();
  partLabel_->setText(
      tr("パーツ %1: カラーセット「%2」。パレットでカラーセットを選ぶと割り当てます。")
          .arg(flat, name));
}

void CharacterWindow::ChooseSetFor(int row) {
  if (!composer_ || selectedPart_ == kNoPartSelected || row < 0) return;
  history_.AssignCharacterPart(
      composer_->parts().parts[static_cast<std::size_t>(selectedPart_)].flat, row);
}

void CharacterWindow::SaveCharacterPicture() {
  if (!composer_) return;
  const QString name = document_.fileName().isEmpty()
                           ? QStringLiteral("character")
                           : QFileInfo(document_.fileName()).completeBaseName();
  const auto chosen = desktop_.AskSaveFileName(
      this, tr("キャラクターの絵を保存"), {tr("PNG 画像 (*.png)")},
      {InFolder(DialogStartFolder(FileDialog::kPicture, document_.fileName()),
                name + QStringLiteral(".png"))});
  if (!chosen || chosen->path.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kPicture, chosen->path);
  QString path = chosen->path;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  for (const QString& input : {document_.fileName(), paths_[0], paths_[1], paths_[2]}) {
    if (!input.isEmpty()) RequireOtherFile(LocalPath(path), LocalPath(input));
  }
  SavePng(LocalPath(path), view_->picture());
}

}  // namespace tintfolio
