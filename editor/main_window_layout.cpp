// The window's client area: the group boxes and the widgets in them, at their fixed places.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>
#include <array>
#include <optional>

#include "editor/main_window.h"
#include "editor/pictures/strip_picture.h"
#include "editor/pictures/window_colors.h"
#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/palette_list_view.h"
#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/weight_preset_box.h"
#include "editor/window_captions.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr TColor kDimCaptionColor = 0x4D4D4D;
constexpr TColor kSchemeCaptionColor = 0x676767;
// What the three colour swatches carry when they are built.
constexpr TColor kSwatchDesignColor = 0x8080FF;
constexpr int kCaptionPixelSize = 11;

// What each tone parameter's strip shows: its range, its bar picture (-1: the saturations of
// the surface hue, drawn anew as the hue changes) and how its label reads.
struct SliderSpec {
  // Becomes the slider's objectName.
  const char* name;
  StripRange range;
  int bar;
  LabelForm form;
};

// Indexed by the value of ToneParameter, so the rows must keep that enum's order; a swapped row
// would compile and give a strip another one's range and name. The shadow and shade rows match,
// because both tones are set relative to the surface: a ratio for luminance, signed offsets for
// hue and saturation.
constexpr std::array<SliderSpec, kToneParameterCount> kSliderSpecs = {{
    {"surfaceLuminanceSlider", {0, 1}, 0, LabelForm::kPercent},
    {"surfaceHueSlider", {0, 360}, 1, LabelForm::kDegrees},
    {"surfaceSaturationSlider", {0, 1}, -1, LabelForm::kPercent},
    {"shadowLuminanceSlider", {0, 1}, 3, LabelForm::kDarkening},
    {"shadowHueSlider", {-180, 180}, 2, LabelForm::kSignedDegrees},
    {"shadowSaturationSlider", {-1, 1}, 2, LabelForm::kSignedPercent},
    {"shadeLuminanceSlider", {0, 1}, 3, LabelForm::kDarkening},
    {"shadeHueSlider", {-180, 180}, 2, LabelForm::kSignedDegrees},
    {"shadeSaturationSlider", {-1, 1}, 2, LabelForm::kSignedPercent},
}};

// Changes one role in a copy of the widget's palette. That marks the role as set by the widget
// itself, which is what lets it survive HandDownPalette later.
void SetTextColor(QWidget* widget, QColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

QLabel* AddLabel(QWidget* parent, int left, int top, const char* caption) {
  auto* label = new QLabel(parent);
  label->move(left, top);
  return Captioned(label, caption);
}

// The width is the room the caption may use; callers work it out from where the next column
// begins.
QLabel* AddFittedLabel(QWidget* parent, int left, int top, const char* caption, int width) {
  auto* label = new QLabel(parent);
  label->move(left, top);
  return Captioned(label, caption, width);
}

QLabel* AddDimLabel(QWidget* parent, int left, int top, const char* caption, int width) {
  QLabel* label = AddFittedLabel(parent, left, top, caption, width);
  SetTextColor(label, ToQColor(kDimCaptionColor));
  return label;
}

// Letters and numbers, the same in every language.
QLabel* AddVerdanaLabel(QWidget* parent, int left, int top, const char* text) {
  // Set directly instead of through Captioned, so no caption is kept for translation.
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->move(left, top);
  QFont font = label->font();
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  label->setFont(font);
  // Comes after the font, since the size is measured with the font in force.
  label->adjustSize();
  return label;
}

// Wide enough for the longest value text, "-100.00%". The label fills its own background, so a
// new value repaints the label alone rather than the group box and window beneath it as well.
QLabel* AddValueLabel(QWidget* parent, QPoint at) {
  QLabel* label = AddVerdanaLabel(parent, at.x(), at.y(), "255");
  // Replaces the width that was measured for "255" but keeps the measured height.
  label->resize(60, label->height());
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

// The wheel's gesture legends, kept clear of the group box's right edge.
QLabel* AddGestureLabel(QWidget* parent, int left, int top, const char* caption, int right) {
  auto* label = new QLabel(parent);
  label->move(left, top);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  SetTextColor(label, Qt::gray);
  // The callers give a right edge in the parent's coordinates, and the room left for the caption
  // follows from it.
  return Captioned(label, caption, right - left);
}

QGroupBox* AddGroupBox(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* box = Named(new QGroupBox(parent), name);
  box->setGeometry(geometry);
  return Captioned(box, caption);
}

ColorSwatch* AddSwatch(QWidget* parent, QRect geometry, TColor color) {
  auto* swatch = new ColorSwatch(parent, color);
  swatch->setGeometry(geometry);
  return swatch;
}

QWidget* AddPage(QWidget* parent, const char* name, QRect geometry) {
  auto* page = Named(new QWidget(parent), name);
  page->setGeometry(geometry);
  return page;
}

QToolButton* AddGlyphButton(QWidget* parent, const char* name, QRect geometry,
                            const QImage& glyph) {
  auto* button = Named(new QToolButton(parent), name);
  button->setGeometry(geometry);
  button->setAutoRaise(true);
  // A click on the button leaves the keyboard focus with the control that had it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(QIcon(QPixmap::fromImage(glyph)));
  // The icon has the glyph's own size, so it is drawn unscaled.
  button->setIconSize(glyph.size());
  return button;
}

QCheckBox* AddCheckBox(QWidget* parent, const char* name, QRect geometry, const char* caption,
                       int right) {
  auto* box = Named(new QCheckBox(parent), name);
  box->setGeometry(geometry);
  box->setChecked(true);
  // The designed width is the least the box gets, and the distance to right is the room for a
  // longer caption. The colour box has 47 as its least and 70 - 10 = 60 as its room, which ends 4
  // pixels before the gradient box at 74.
  KeepLeastWidth(box, geometry.width());
  return Captioned(box, caption, right - geometry.left());
}

// The window's colours are fixed: light grey panels and black text, whatever the desktop's
// theme, which could otherwise put light text on them.
QPalette PanelPalette(const QStyle& style) {
  QPalette palette = style.standardPalette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  return palette;
}

// A widget under a style sheet takes its colours from the application, not from the widget that
// holds it, so each one is handed the style's own light colours; the colours it set itself stay.
void HandDownPalette(const QWidget& holder, const QPalette& palette) {
  // Finds nested children too, but not the holder itself, and only those that exist at the time of
  // the call.
  for (QWidget* widget : holder.findChildren<QWidget*>()) {
    const QPalette own = widget->palette();
    // Roles the widget set itself win and the rest come from the given palette. A dimmed label
    // thus keeps its grey text and gets the light colours for its other roles.
    QPalette handed = own.resolve(palette);
    // A palette that set nothing itself resolves to one that sets nothing either.
    handed.setResolveMask(own.resolveMask() | palette.resolveMask());
    widget->setPalette(handed);
  }
}

}  // namespace

QWidget* MainWindow::BuildClientArea() {
  auto* client = Named(new QWidget(this), "clientArea");
  // The groups' rectangles are worked out for this size. The columns span 8 to 305, 311 to 489 and
  // 495 to 721, with gaps of 6 pixels between them and 9 left at the right edge. Moving or
  // widening one means shifting its neighbours.
  client->setFixedSize(730, 387);
  client->setAutoFillBackground(true);
  client->setPalette(PanelPalette(*style()));
  QFont font(QStringLiteral("Tahoma"));
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP")});
  font.setPixelSize(kCaptionPixelSize);
  client->setFont(font);
  // Group boxes show the window colour inside, as the strips' backgrounds expect.
  client->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid #a4a4a4; border-radius: 3px; margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
  BuildLuminanceGroup(client);
  BuildColorGroup(client);
  BuildPreviewGroup(client);
  BuildPaletteGroup(client);
  BuildSchemeGroup(client);
  // Must stay behind the Build calls: a widget added afterwards would miss the light colours.
  HandDownPalette(*client, style()->standardPalette());
  return client;
}

ToneSlider* MainWindow::AddSlider(QWidget* parent, ToneParameter parameter, QRect strip,
                                  QPoint label) {
  const SliderSpec& spec = kSliderSpecs[static_cast<std::size_t>(parameter)];
  // A negative bar has no fixed picture, so the strip starts with the saturations of hue 0.
  const QImage bar = spec.bar < 0 ? SatBarPicture(0) : BarPicture(spec.bar);
  auto* slider = Named(
      new ToneSlider(parent, spec.range, spec.form, bar, AddValueLabel(parent, label)), spec.name);
  slider->setGeometry(strip);
  // Registering by parameter lets other code reach a slider without its name. SetControlTips
  // dereferences the whole array, so each parameter needs its AddSlider call: three are in
  // BuildLuminanceGroup and six in BuildColorGroup.
  sliders_[static_cast<std::size_t>(parameter)] = slider;
  return slider;
}

void MainWindow::BuildLuminanceGroup(QWidget* client) {
  QGroupBox* group =
      AddGroupBox(client, "luminanceGroup", QT_TR_NOOP("輝度値の設定"), {8, 8, 297, 155});
  presetBox_ = Named(new WeightPresetBox(group), "weightPresetBox");
  presetBox_->setGeometry(96, 19, 185, 24);
  presetBox_->setFocusPolicy(Qt::ClickFocus);
  // The room is 96 - 17 - 2 = 77 pixels, which keeps 2 free before the box. It is read from the
  // box, so the box's geometry has to be set first.
  AddFittedLabel(group, 17, 27, QT_TR_NOOP("重みプリセット :"), presetBox_->x() - 17 - 2);

  // The black backing is created before the grey swatches, because later siblings are stacked
  // above earlier ones. It shows as a border of 6 pixels at the sides and 7 above and below.
  AddSwatch(group, {12, 56, 36, 86}, 0x000000);
  // From top to bottom surface, shadow and shade, level with the captions beside them.
  greySwatches_ = {AddSwatch(group, {18, 63, 24, 24}, kSilver),
                   AddSwatch(group, {18, 87, 24, 24}, kSilver),
                   AddSwatch(group, {18, 111, 24, 24}, kSilver)};
  // The tones' captions end where the Y column begins.
  AddFittedLabel(group, 52, 67, QT_TR_NOOP("表面"), 86 - 52 - 1);
  // Indented 5 pixels from the surface caption, so the room shrinks from 33 to 28.
  AddDimLabel(group, 57, 91, QT_TR_NOOP("+影"), 86 - 57 - 1);
  AddDimLabel(group, 57, 113, QT_TR_NOOP("+陰"), 86 - 57 - 1);
  AddLabel(group, 86, 67, "Y");
  AddLabel(group, 86, 90, "Y");
  AddLabel(group, 86, 115, "Y");
  // The strip ends at 98 + 135 = 233 and its value label starts at 235; with a width of 60 the
  // label ends at 295, inside the group's 297.
  AddSlider(group, ToneParameter::kSurfaceY, {98, 70, 135, 24}, {235, 67});
  AddSlider(group, ToneParameter::kShadowYRatio, {97, 94, 135, 24}, {235, 90});
  AddSlider(group, ToneParameter::kShadeYRatio, {97, 118, 135, 24}, {235, 115});
}

void MainWindow::BuildColorGroup(QWidget* client) {
  QGroupBox* group =
      AddGroupBox(client, "colorGroup", QT_TR_NOOP("カラー設定"), {8, 169, 297, 210});
  wheelViewButton_ = AddGlyphButton(group, "wheelViewButton", {235, 10, 24, 18}, WheelGlyph());
  sliderViewButton_ = AddGlyphButton(group, "sliderViewButton", {264, 10, 24, 18}, SliderGlyph());
  wheelViewButton_->setCheckable(true);
  sliderViewButton_->setCheckable(true);
  sliderViewButton_->setChecked(true);
  // A button group is exclusive by default, so checking one view button unchecks the other.
  auto* views = new QButtonGroup(this);
  views->addButton(wheelViewButton_);
  views->addButton(sliderViewButton_);

  AddSwatch(group, {11, 26, 36, 175}, 0x000000);
  // The heights differ but leave no gaps: 33 + 61 = 94, 94 + 56 = 150, and 150 + 43 = 193, inside
  // the backing's end at 201.
  colorSwatches_ = {AddSwatch(group, {17, 33, 24, 61}, kSwatchDesignColor),
                    AddSwatch(group, {17, 94, 24, 56}, kSwatchDesignColor),
                    AddSwatch(group, {17, 150, 24, 43}, kSwatchDesignColor)};

  slidersPage_ = AddPage(group, "slidersPage", {53, 26, 241, 181});
  // The tones' captions end where the H and S column begins.
  AddFittedLabel(slidersPage_, 0, 15, QT_TR_NOOP("表面"), 30);
  AddDimLabel(slidersPage_, 4, 77, QT_TR_NOOP("+影"), 30 - 4);
  AddDimLabel(slidersPage_, 4, 137, QT_TR_NOOP("+陰"), 30 - 4);
  // The tones repeat every 60 pixels, and each S row lies 24 below its H row. The strips follow
  // the same steps, 4 pixels lower than their letters.
  for (const QPoint at : {QPoint(31, 4), QPoint(30, 64), QPoint(31, 124)}) {
    AddVerdanaLabel(slidersPage_, at.x(), at.y(), "H");
  }
  for (const QPoint at : {QPoint(31, 28), QPoint(30, 88), QPoint(31, 148)}) {
    AddVerdanaLabel(slidersPage_, at.x(), at.y(), "S");
  }
  AddSlider(slidersPage_, ToneParameter::kSurfaceHue, {45, 8, 135, 24}, {182, 4});
  AddSlider(slidersPage_, ToneParameter::kSurfaceSat, {45, 32, 135, 24}, {182, 28});
  AddSlider(slidersPage_, ToneParameter::kShadowHueOffset, {44, 68, 135, 24}, {182, 64});
  AddSlider(slidersPage_, ToneParameter::kShadowSatOffset, {44, 92, 135, 24}, {182, 88});
  AddSlider(slidersPage_, ToneParameter::kShadeHueOffset, {45, 128, 135, 24}, {182, 124});
  AddSlider(slidersPage_, ToneParameter::kShadeSatOffset, {45, 152, 135, 24}, {182, 148});

  wheelPage_ = AddPage(group, "wheelPage", {56, 29, 241, 181});
  // Both pages cover nearly the same area of the group, so the wheel starts hidden, in keeping
  // with the slider button checked above.
  wheelPage_->hide();
  wheel_ = Named(new HueSaturationWheel(wheelPage_), "hueSaturationWheel");
  wheel_->setGeometry(2, 1, 169, 169);
  // The group box's frame runs 2 pixels inside its right edge.
  const int legendRight = group->width() - wheelPage_->x() - 3;
  // legendRight is 297 - 56 - 3 = 238 in the page's coordinates, which leaves 45 pixels for this
  // caption and 238 - 175 = 63 for the longer Shift+Click one.
  AddFittedLabel(wheelPage_, 193, 28, QT_TR_NOOP("表面"), legendRight - 193);
  AddGestureLabel(wheelPage_, 192, 43, QT_TR_NOOP("Click"), legendRight);
  AddFittedLabel(wheelPage_, 199, 65, QT_TR_NOOP("影"), legendRight - 199);
  AddGestureLabel(wheelPage_, 175, 80, QT_TR_NOOP("Shift+Click"), legendRight);
  AddFittedLabel(wheelPage_, 199, 105, QT_TR_NOOP("陰"), legendRight - 199);
  AddGestureLabel(wheelPage_, 178, 120, QT_TR_NOOP("Ctrl+Click"), legendRight);
}

void MainWindow::BuildPreviewGroup(QWidget* client) {
  QGroupBox* group =
      AddGroupBox(client, "previewGroup", QT_TR_NOOP("プレビュー"), {311, 169, 178, 210});
  const int right = group->width() - 4;
  colorPreviewCheck_ =
      AddCheckBox(group, "colorPreviewCheck", {10, 16, 47, 17}, QT_TR_NOOP("カラー"), 70);
  gradientCheck_ =
      AddCheckBox(group, "gradientCheck", {74, 16, 79, 17}, QT_TR_NOOP("グラデーション"), right);
  gradientCheck_->setFocusPolicy(Qt::ClickFocus);
  preview_ = Named(new TonePreview(group), "tonePreview");
  preview_->setGeometry(9, 39, 160, 160);
  // clicked comes from the user's action and not from setChecked, so code that sets the boxes does
  // not come back through ApplyPreviewOptions.
  connect(colorPreviewCheck_, &QCheckBox::clicked, this, &MainWindow::ApplyPreviewOptions);
  connect(gradientCheck_, &QCheckBox::clicked, this, &MainWindow::ApplyPreviewOptions);
}

void MainWindow::BuildPaletteGroup(QWidget* client) {
  QGroupBox* group =
      AddGroupBox(client, "paletteGroup", QT_TR_NOOP("パレット"), {495, 8, 226, 371});
  AddFittedLabel(group, 8, 19, QT_TR_NOOP("名前:"), 42 - 8 - 1);
  nameEdit_ = Named(new ColorSetNameEdit(group), "colorSetNameEdit");
  nameEdit_->setGeometry(42, 16, 174, 21);
  nameEdit_->setFocusPolicy(Qt::ClickFocus);
  paletteList_ = Named(new PaletteListView(group), "paletteList");
  paletteList_->setGeometry(8, 43, 209, 296);
  // The view does not take ownership of the model; it stays with the document.
  paletteList_->setModel(document_.colorSets());
  QPalette listPalette = paletteList_->palette();
  // Set on the list itself, so HandDownPalette leaves this background as it is.
  listPalette.setColor(QPalette::Base, ToQColor(kSilver));
  paletteList_->setPalette(listPalette);
  deleteButton_ = AddGlyphButton(group, "deleteButton", {171, 345, 24, 16}, WasteBinGlyph());
  addButton_ = AddGlyphButton(group, "addButton", {193, 345, 24, 16}, SheetGlyph());
}

void MainWindow::BuildSchemeGroup(QWidget* client) {
  QGroupBox* group =
      AddGroupBox(client, "schemeGroup", QT_TR_NOOP("配色パレット"), {311, 8, 178, 155});
  SetTextColor(group, ToQColor(kSchemeCaptionColor));
  schemePalette_ = Named(new SchemePaletteView(group), "schemePalette");
  // Same left edge and width as the preview in the group below, so the two line up.
  schemePalette_->setGeometry(9, 19, 160, 128);
}

}  // namespace tintfolio
