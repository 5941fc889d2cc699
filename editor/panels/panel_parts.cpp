/*
 * Builds the small widgets that the panels share, each with its parent and its look set before it
 * is returned. The builders rest on one another: a dim caption is a caption label in another text
 * colour, and a value label is a letter label with a fixed size and its own background. Two more
 * functions deal in palettes: one makes the light palette, the other merges a palette into the
 * widgets beneath a holder.
 */
#include "editor/panels/panel_parts.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "editor/pictures/window_colors.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/color_swatch.h"

namespace tintfolio {
namespace {

constexpr TColor kDimCaptionColor = 0x4D4D4D;
constexpr int kValueLabelWidth = 60;

// Works on a copy of the widget's palette and changes one role in it, so the other colours stay as
// they were.
void SetTextColor(QWidget* widget, QColor color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, color);
  widget->setPalette(palette);
}

}  // namespace

// Keeps the order of `wanted`: if only its second family is installed, the result holds that one
// alone.
QStringList InstalledFamilies(const QStringList& wanted) {
  QStringList installed;
  for (const QString& family : wanted) {
    if (QFontDatabase::hasFamily(family)) installed.append(family);
  }
  return installed.isEmpty() ? wanted : installed;
}

QLabel* CaptionLabel(QWidget* parent, const char* caption) {
  return Captioned(new QLabel(parent), caption);
}

QLabel* DimCaptionLabel(QWidget* parent, const char* caption) {
  QLabel* label = CaptionLabel(parent, caption);
  SetTextColor(label, ToQColor(kDimCaptionColor));
  return label;
}

QLabel* LetterLabel(QWidget* parent, const char* text) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  QFont font = label->font();
  // Looked up once for the many labels: the fonts a system has stay while the program runs.
  static const QStringList kFamilies =
      InstalledFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setFamilies(kFamilies);
  label->setFont(font);
  return label;
}

QLabel* ValueLabel(QWidget* parent) {
  QLabel* label = LetterLabel(parent, "255");
  // Fixed in both directions, so that a new value repaints the label without laying out the
  // window again on every step of a drag.
  label->setFixedSize(kValueLabelWidth, label->sizeHint().height());
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

QGroupBox* GroupBox(QWidget* parent, const char* name, const char* caption) {
  return Captioned(Named(new QGroupBox(parent), name), caption);
}

ColorSwatch* Swatch(QWidget* parent, QSize size, TColor color) {
  auto* swatch = new ColorSwatch(parent, color);
  swatch->setFixedSize(size);
  return swatch;
}

QToolButton* GlyphButton(QWidget* parent, const char* name, const QImage& glyph) {
  auto* button = Named(new QToolButton(parent), name);
  button->setAutoRaise(true);
  // Without focus, a click on the button leaves the keyboard where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setIcon(QIcon(QPixmap::fromImage(glyph)));
  button->setIconSize(glyph.size());
  return button;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption) {
  auto* box = Named(new QCheckBox(parent), name);
  box->setChecked(true);
  return Captioned(box, caption);
}

QPalette PanelPalette(const QStyle& style) {
  QPalette palette = style.standardPalette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  return palette;
}

void HandDownPalette(const QWidget& holder, const QPalette& palette) {
  // findChildren goes down through all levels, so nested widgets are reached too; the holder
  // itself is left as it is.
  for (QWidget* widget : holder.findChildren<QWidget*>()) {
    const QPalette own = widget->palette();
    QPalette handed = own.resolve(palette);
    // A palette that set nothing itself resolves to one that sets nothing either.
    handed.setResolveMask(own.resolveMask() | palette.resolveMask());
    widget->setPalette(handed);
  }
}

}  // namespace tintfolio
