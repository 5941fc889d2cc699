#pragma once

#include <QString>

namespace tintfolio {

// A weight preset read from its item text "shadow %,shade %,name".
struct Preset {
  float first = 0;   // the shadow's luminance ratio
  float second = 0;  // the shade's luminance ratio
  QString name;
};

// Fields are separated by commas; commas in a row count as one and leading commas are skipped.
// Each number field is read as a decimal integer (leading blanks, an optional sign, digits up to
// the first non-digit; 0 when there are none) and scaled by 0.01. A missing field reads as 0 or
// an empty name.
Preset ParsePreset(const QString& text);

}  // namespace tintfolio
