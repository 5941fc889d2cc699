/*
 * Runs the preview group: the check boxes and threshold spin boxes decide how the tones are
 * painted, and a change goes to the preview widget and out as paintingOptionsChanged. Tones and
 * background come in through the tone editor's signals. A picture comes in through ShowOn, which
 * builds a new fitted shading, while a moved threshold asks the existing one for new masks.
 * PaintingOptions gathers the same state for a palette sheet, and a dropped file leaves as a
 * signal that carries its path.
 */
#include "editor/panels/preview_panel.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QSpinBox>

#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/panel_parts.h"
#include "editor/platform/settings.h"
#include "editor/shared/help_texts.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/tone_preview.h"

namespace tintfolio {
namespace {

constexpr int kTopLevel = 255;

QSpinBox* LevelSpin(QWidget* parent, const char* name, int level) {
  auto* spin = Named(new QSpinBox(parent), name);
  // The range has to come first: a new spin box ends at 99, so a level of 180 set before it would
  // be cut to 99.
  spin->setRange(0, kTopLevel);
  spin->setValue(level);
  return spin;
}

// A stored level outside 0 to 255 is replaced by the setting's fallback, not moved to the nearest
// end: 300 does not become 255.
int RememberedLevel(const Setting<int>& setting) {
  const int level = Read(setting);
  return level >= 0 && level <= kTopLevel ? level : setting.fallback;
}

// The one local file of a drop, when it is of a type pictures are read from.
QString DroppedPicturePath(const QMimeData& data) {
  const QList<QUrl> urls = data.urls();
  // Several files at once, or one that is not local, give an empty path, which both drag handlers
  // take as a refusal.
  if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
  const QString path = urls.first().toLocalFile();
  // Lower case lets "PHOTO.PNG" match the format "png". Only the name is looked at here, not the
  // file's contents.
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  return QImageReader::supportedImageFormats().contains(suffix) ? path : QString();
}

}  // namespace

// Returns the source text, not a translation; ShowVisionLabel looks it up in the main window's
// context, the one it is marked with here.
const char* ColorVisionCaption(ColorVision vision) {
  switch (vision) {
    case ColorVision::kNormal:
      return QT_TRANSLATE_NOOP("tintfolio::MainWindow", "なし");
    case ColorVision::kProtan:
      return QT_TRANSLATE_NOOP("tintfolio::MainWindow", "P型");
    case ColorVision::kDeutan:
      return QT_TRANSLATE_NOOP("tintfolio::MainWindow", "D型");
    case ColorVision::kTritan:
      return QT_TRANSLATE_NOOP("tintfolio::MainWindow", "T型");
  }
  return "";
}

PreviewPanel::PreviewPanel(ToneEditor& editor, EditHistory& history, QWidget* parent)
    : QGroupBox(parent),
      editor_(editor),
      history_(history),
      colorCheck_(CheckBox(this, "colorPreviewCheck",
                           QT_TRANSLATE_NOOP("tintfolio::MainWindow", "カラー"))),
      gradientCheck_(CheckBox(this, "gradientCheck",
                              QT_TRANSLATE_NOOP("tintfolio::MainWindow", "グラデーション"))),
      preview_(Named(new TonePreview(this), "tonePreview")),
      thresholdsLabel_(CaptionLabel(this, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "しきい値"))),
      lowerThresholdSpin_(
          LevelSpin(this, "lowerThresholdSpin", RememberedLevel(settings::kLowerThreshold))),
      upperThresholdSpin_(
          LevelSpin(this, "upperThresholdSpin", RememberedLevel(settings::kUpperThreshold))),
      visionLabel_(Named(new QLabel(this), "colorVisionLabel")) {
  Captioned(Named(this, "previewGroup"), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "プレビュー"));
  setAcceptDrops(true);
  // Focus by click alone keeps the box out of the Tab order.
  gradientCheck_->setFocusPolicy(Qt::ClickFocus);
  // Each level was checked alone, but the two may still be equal or crossed, such as 200 and 100.
  // Then both fall back together, before KeepThresholdsApart derives limits from them that would
  // cut one of them.
  if (lowerThresholdSpin_->value() >= upperThresholdSpin_->value()) {
    lowerThresholdSpin_->setValue(settings::kLowerThreshold.fallback);
    upperThresholdSpin_->setValue(settings::kUpperThreshold.fallback);
  }
  KeepThresholdsApart();
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 8, 6, 8);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  grid->addWidget(colorCheck_, 0, 0);
  grid->addWidget(gradientCheck_, 0, 1, 1, 2);
  grid->addWidget(visionLabel_, 3, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  grid->addWidget(preview_, 1, 0, 1, 4);
  grid->setRowStretch(1, 1);
  grid->addWidget(thresholdsLabel_, 2, 0);
  grid->addWidget(lowerThresholdSpin_, 2, 1);
  grid->addWidget(upperThresholdSpin_, 2, 2);

  // clicked comes from the user and not from setChecked, so the methods that turn the boxes in
  // code call ApplyOptions themselves, once.
  connect(colorCheck_, &QCheckBox::clicked, this, &PreviewPanel::ApplyOptions);
  connect(gradientCheck_, &QCheckBox::clicked, this, &PreviewPanel::ApplyOptions);
  connect(lowerThresholdSpin_, &QSpinBox::valueChanged, this, &PreviewPanel::ApplyThresholds);
  connect(upperThresholdSpin_, &QSpinBox::valueChanged, this, &PreviewPanel::ApplyThresholds);
  connect(&editor_, &ToneEditor::tonesChanged, this,
          [this] { preview_->SetTones(editor_.tones()); });
  connect(&editor_, &ToneEditor::backgroundChanged, this,
          [this] { preview_->SetBackground(editor_.background()); });
  // The signals above tell only of later changes, so the current tones and background are fetched
  // once here.
  preview_->SetTones(editor_.tones());
  preview_->SetBackground(editor_.background());
  // Starts on the sphere; this also creates fitted_ and gives the preview its first mask source.
  ShowOn({}, {});
  ShowVisionLabel();
  ShowTips();
}

void PreviewPanel::ApplyOptions() {
  preview_->SetOptions(colorCheck_->isChecked(), gradientCheck_->isChecked());
  Q_EMIT paintingOptionsChanged();
}

void PreviewPanel::ToggleValueView() {
  colorCheck_->setChecked(!colorCheck_->isChecked());
  ApplyOptions();
}

// Both boxes are turned before the single ApplyOptions, so listeners hear of one change and never
// see the state between. Colour on with soft edges off becomes colour off with soft edges on.
void PreviewPanel::InvertOptions() {
  colorCheck_->setChecked(!colorCheck_->isChecked());
  gradientCheck_->setChecked(!gradientCheck_->isChecked());
  ApplyOptions();
}

void PreviewPanel::MakeBackgroundWhite() {
  // The preview is not told here: it takes the new background when the editor emits
  // backgroundChanged.
  history_.EditTones(
      QString::fromUtf8(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "プレビュー背景を白に戻す")),
      [this] { editor_.SetBackground(GreyColor(255)); });
}

void PreviewPanel::ShowOn(const QImage& shading, const QImage& lineArt) {
  shading_ = shading;
  lineArt_ = lineArt;
  const bool picture = !shading_.isNull();
  // The sphere has no thresholds to move, so they take no room beside it.
  thresholdsLabel_->setVisible(picture);
  lowerThresholdSpin_->setVisible(picture);
  upperThresholdSpin_->setVisible(picture);
  // A new object instead of a changed one: a mask source handed out earlier shares ownership of
  // the old shading and stays usable until UseMasks replaces it.
  fitted_ = std::make_shared<FittedShading>(shading, lineArt);
  UseMasks();
}

// The fitted copies outlive a change of the thresholds, which asks for new masks.
void PreviewPanel::UseMasks() {
  // The lambda holds its own copies of the pointer and the thresholds, not the panel. Later moves
  // of the spin boxes do not reach it, so each change of either has to pass through UseMasks
  // again.
  preview_->SetMaskSource([fitted = fitted_, thresholds = thresholds()](QSize size, bool soft) {
    return fitted->Masks(size, thresholds, soft);
  });
}

// The shadow begins below the surface: each threshold keeps to its side of the other.
void PreviewPanel::KeepThresholdsApart() {
  // With 100 and 180, the lower box may rise to 179 and the upper one fall to 101. Limits drawn
  // from an ordered pair change neither value, so this sends no further valueChanged back into
  // ApplyThresholds.
  lowerThresholdSpin_->setMaximum(upperThresholdSpin_->value() - 1);
  upperThresholdSpin_->setMinimum(lowerThresholdSpin_->value() + 1);
}

void PreviewPanel::ApplyThresholds() {
  KeepThresholdsApart();
  Write(settings::kLowerThreshold, lowerThresholdSpin_->value());
  Write(settings::kUpperThreshold, upperThresholdSpin_->value());
  UseMasks();
  Q_EMIT paintingOptionsChanged();
}

// Turns grey levels into fractions of the full range: 51 becomes 0.2 and 255 becomes 1.0.
ShadingThresholds PreviewPanel::thresholds() const {
  return {static_cast<double>(lowerThresholdSpin_->value()) / kTopLevel,
          static_cast<double>(upperThresholdSpin_->value()) / kTopLevel};
}

void PreviewPanel::PaceWith(RepaintPacer& pacer) { preview_->PaceWith(pacer); }

void PreviewPanel::ShowAsSeenWith(ColorVision vision) {
  vision_ = vision;
  preview_->SetVision(vision);
  ShowVisionLabel();
  Q_EMIT paintingOptionsChanged();
}

// Hidden and empty for normal vision, so that the label takes no room then.
void PreviewPanel::ShowVisionLabel() {
  const bool normal = vision_ == ColorVision::kNormal;
  visionLabel_->setVisible(!normal);
  visionLabel_->setText(normal ? QString()
                               : tr("%1の見え方")
                                     .arg(QCoreApplication::translate(
                                         "tintfolio::MainWindow", ColorVisionCaption(vision_))));
}

SheetOptions PreviewPanel::PaintingOptions() const {
  SheetOptions options;
  options.shading = shading_;
  options.lineArt = lineArt_;
  options.thresholds = thresholds();
  options.soft = gradientCheck_->isChecked();
  options.inColor = colorCheck_->isChecked();
  options.vision = vision_;
  return options;
}

QList<QWidget*> PreviewPanel::ReadingOrder() const {
  return {colorCheck_, gradientCheck_, lowerThresholdSpin_, upperThresholdSpin_};
}

void PreviewPanel::ShowTips() {
  colorCheck_->setToolTip(CommandTip(tr("カラーで表示"), QKeySequence(Qt::Key_F6)));
  gradientCheck_->setToolTip(CommandTip(tr("グラデーションで表示"), QKeySequence(Qt::Key_F6)));
  preview_->setToolTip(
      CommandTip(tr("プレビュー: マウスカーソル下の色を背景色に"), QKeySequence(Qt::Key_F5)));
  lowerThresholdSpin_->setToolTip(tr("これより明るいところが影 (0〜255)"));
  upperThresholdSpin_->setToolTip(tr("これより明るいところが表面 (0〜255)"));
}

void PreviewPanel::changeEvent(QEvent* event) {
  // The label's text is put together from two translations, so it has to be composed anew when the
  // language changes.
  if (event->type() == QEvent::LanguageChange) ShowVisionLabel();
  QGroupBox::changeEvent(event);
}

void PreviewPanel::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedPicturePath(*event->mimeData()).isEmpty()) return event->acceptProposedAction();
  event->ignore();
}

void PreviewPanel::dropEvent(QDropEvent* event) {
  const QString path = DroppedPicturePath(*event->mimeData());
  if (path.isEmpty()) return event->ignore();
  event->acceptProposedAction();
  // The drop's source waits until this returns, so the picture is read after it.
  QMetaObject::invokeMethod(
      this, [this, path] { emit pictureDropped(path); }, Qt::QueuedConnection);
}

}  // namespace tintfolio
