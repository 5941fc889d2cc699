#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

#include "color/color_math.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPalette;
class QStyle;
class QToolButton;
class QWidget;

namespace tintfolio {

class ColorSwatch;

// The pieces the panels are built from, each in the look the whole window shares. Captions are
// given as source texts marked for translation in the window's context (see window_captions.h).

// Of the font families wanted, in order, those the system has; all of them when it has none, so
// that Qt's substitutes still apply. For a family it asks for and lacks, Qt has fontconfig sort
// every font as a substitute, once for every script of the text, even when a later family of the
// list is then taken: at start-up a Japanese window, whose captions hold three scripts, spent more
// on that than on anything else the English one did not.
QStringList InstalledFamilies(const QStringList& wanted);

QLabel* CaptionLabel(QWidget* parent, const char* caption);
// A caption in the dimmer grey of the shadow's and shade's rows and of the wheel's gestures.
QLabel* DimCaptionLabel(QWidget* parent, const char* caption);
// Letters and numbers, the same in every language ("Y", "H", "S").
QLabel* LetterLabel(QWidget* parent, const char* text);
// A strip's value text, wide enough for the longest value ("-100.00%"). It fills its own
// background, so a new value repaints the label alone rather than the group box beneath it too.
QLabel* ValueLabel(QWidget* parent);

QGroupBox* GroupBox(QWidget* parent, const char* name, const char* caption);
ColorSwatch* Swatch(QWidget* parent, QSize size, TColor color);
QToolButton* GlyphButton(QWidget* parent, const char* name, const QImage& glyph);
QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption);

// The window's colours are fixed: light grey panels and black text, whatever the desktop's
// theme, which could otherwise put light text on them.
QPalette PanelPalette(const QStyle& style);
// A widget under a style sheet takes its colours from the application, not from the widget that
// holds it, so each one is handed the style's own light colours; the colours it set itself stay.
void HandDownPalette(const QWidget& holder, const QPalette& palette);

}  // namespace tintfolio
