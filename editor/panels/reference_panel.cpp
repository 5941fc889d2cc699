/*
 * Shows a reference picture in a dock and turns the pixel under the cursor into a colour. The view
 * reports hovered and clicked pixels; both go through ColorAt, which applies the chosen sampling
 * and the editor's background, so the colour shown is the one a click would take. A hover updates
 * the swatch and the label, while a click is sent out as colorPicked with a target chosen by the
 * modifier keys. The panel itself changes nothing in the editor, which it holds as const.
 */
#include "editor/panels/reference_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "color/color_text.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/panel_parts.h"
#include "editor/shared/help_texts.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/reference_picture_view.h"

namespace tintfolio {
namespace {

constexpr QSize kSwatchSize(16, 16);
constexpr QSize kLeastViewSize(160, 120);

struct AreaItem {
  const char* caption;
  PickArea area;
};
// The order here is the order in the box: ShowTips writes each caption to the item at the same
// index, so the items have to be added in this order.
constexpr std::array<AreaItem, 3> kAreaItems = {{
    {QT_TRANSLATE_NOOP("tintfolio::ReferencePanel", "1画素"), PickArea::kOnePixel},
    {QT_TRANSLATE_NOOP("tintfolio::ReferencePanel", "3×3の平均"), PickArea::kThreeByThree},
    {QT_TRANSLATE_NOOP("tintfolio::ReferencePanel", "5×5の平均"), PickArea::kFiveByFive},
}};

// The modifier keys held name what a click takes; Alt is looked at first, so that a click with
// more keys held than one still takes one target.
PickTarget TargetOf(Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::AltModifier) return PickTarget::kBackground;
  // Ctrl+Shift takes the shade, since Ctrl is tested before Shift.
  if (modifiers & Qt::ControlModifier) return PickTarget::kShade;
  if (modifiers & Qt::ShiftModifier) return PickTarget::kShadow;
  return PickTarget::kSurface;
}

}  // namespace

ReferencePanel::ReferencePanel(const ToneEditor& editor, QWidget* parent)
    : QDockWidget(parent),
      editor_(editor),
      view_(Named(new ReferencePictureView(this), "referencePictureView")),
      fitButton_(Captioned(Named(new QToolButton(this), "referenceFitButton"),
                           QT_TRANSLATE_NOOP("tintfolio::MainWindow", "全体を表示"))),
      areaBox_(Named(new QComboBox(this), "referencePickAreaBox")),
      hoveredSwatch_(Named(Swatch(this, kSwatchSize, GreyColor(0)), "referenceHoveredSwatch")),
      hoveredLabel_(Named(new QLabel(this), "referenceHoveredLabel")) {
  setObjectName(QStringLiteral("referencePanel"));
  // The closable feature is left out, so the dock's title bar offers no close button.
  setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  for (const AreaItem& item : kAreaItems) {
    // The items start without text and carry the area as their data; ShowTips, called at the end
    // of the constructor, fills in the captions.
    areaBox_->addItem(QString(), static_cast<int>(item.area));
  }
  view_->setMinimumSize(kLeastViewSize);
  // Room for a colour text is kept even while the label is empty, so the label does not need to
  // widen when a colour appears.
  hoveredLabel_->setMinimumWidth(
      hoveredLabel_->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD")) + 4);
  hoveredSwatch_->hide();

  auto* contents = new QWidget(this);
  auto* tools = new QHBoxLayout;
  tools->addWidget(fitButton_);
  tools->addWidget(areaBox_);
  tools->addStretch(1);
  auto* hovered = new QHBoxLayout;
  hovered->addWidget(hoveredSwatch_);
  hovered->addWidget(hoveredLabel_);
  hovered->addStretch(1);
  auto* layout = new QVBoxLayout(contents);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(tools);
  layout->addWidget(view_, 1);
  layout->addLayout(hovered);
  setWidget(contents);

  connect(fitButton_, &QToolButton::clicked, view_, &ReferencePictureView::FitToView);
  connect(view_, &ReferencePictureView::pixelHovered, this, &ReferencePanel::ShowHoveredColor);
  connect(view_, &ReferencePictureView::pixelClicked, this, &ReferencePanel::Pick);
  // What a click would take changes with the sampling and with the background beneath.
  const auto showAgain = [this] { ShowHoveredColor(hovered_); };
  // Connected after the items were added, because the first item makes itself current and would
  // already have set this off.
  connect(areaBox_, &QComboBox::currentIndexChanged, this, showAgain);
  connect(&editor_, &ToneEditor::backgroundChanged, this, showAgain);
  ShowTips();
}

void ReferencePanel::ShowPicture(const QImage& picture, const QString& path) {
  // The path and the picture are both in place before pictureChanged goes out, so a receiver that
  // asks the panel finds the new state.
  path_ = path;
  view_->SetPicture(picture);
  setToolTip(path);
  Q_EMIT pictureChanged();
}

void ReferencePanel::Clear() {
  path_.clear();
  view_->SetPicture(QImage());
  setToolTip(QString());
  Q_EMIT pictureChanged();
}

bool ReferencePanel::hasPicture() const { return !view_->picture().isNull(); }

const QImage& ReferencePanel::picture() const { return view_->picture(); }

PickArea ReferencePanel::pickArea() const {
  // Read from the item's data and not from its index, so the enum's values need not match the
  // positions in the box.
  return static_cast<PickArea>(areaBox_->currentData().toInt());
}

void ReferencePanel::SetPickArea(PickArea area) {
  const int index = areaBox_->findData(static_cast<int>(area));
  // findData gives -1 for an area the box does not offer; the current choice then stays.
  if (index >= 0) areaBox_->setCurrentIndex(index);
}

std::optional<TColor> ReferencePanel::ColorAt(std::optional<QPoint> pixel) const {
  if (!pixel) return std::nullopt;
  return PickPictureColor(picture(), *pixel, pickArea(), editor_.background());
}

void ReferencePanel::ShowHoveredColor(std::optional<QPoint> pixel) {
  // Remembered even when there is no pixel, so that a change of the sampling or the background can
  // show the colour again without a move of the mouse. Without a colour the swatch is hidden and
  // the text emptied.
  hovered_ = pixel;
  const std::optional<TColor> color = ColorAt(pixel);
  hoveredSwatch_->setVisible(color.has_value());
  if (color) hoveredSwatch_->SetColor(*color);
  hoveredLabel_->setText(color ? QString::fromStdString(HexColorText(*color)) : QString());
}

void ReferencePanel::Pick(QPoint pixel, Qt::KeyboardModifiers modifiers) {
  // A click that yields no colour sends no signal.
  if (const std::optional<TColor> color = ColorAt(pixel)) {
    Q_EMIT colorPicked(TargetOf(modifiers), *color);
  }
}

void ReferencePanel::ShowTips() {
  setWindowTitle(tr("参照画像"));
  fitButton_->setToolTip(CommandTip(tr("画像全体が見えるように表示"), QKeySequence(Qt::Key_0)));
  for (std::size_t i = 0; i < kAreaItems.size(); ++i) {
    areaBox_->setItemText(static_cast<int>(i), tr(kAreaItems[i].caption));
  }
  // The dock is narrow: without this the choice would shrink until its text is cut off. The box
  // measures its items anew for the hint, as they are now, in the language in effect.
  areaBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // The captions have to be set before this, as the hint is measured from them. The minimum is set
  // anew on each call, so it can also shrink when a language has shorter texts.
  areaBox_->setMinimumWidth(areaBox_->sizeHint().width());
  areaBox_->setToolTip(tr("クリックで取る色: 1画素か、周りの画素の平均か"));
  hoveredLabel_->setToolTip(
      tr("クリック: 表面 / Shift+クリック: 影 / Ctrl+クリック: 陰 / Alt+クリック: プレビュー背景\n"
         "ホイール: 拡大・縮小 / 中ボタンかSpaceを押しながらドラッグ: 移動 / + − 0: "
         "拡大・縮小・全体"));
}

}  // namespace tintfolio
