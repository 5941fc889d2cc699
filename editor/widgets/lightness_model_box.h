#pragma once

#include <QComboBox>

#include "color/lightness.h"

namespace tintfolio {

// The lightness model the current colour set's tones match: the classic luminance, OKLab or
// CIE L*. Choosing one tells; showing one does not.
class LightnessModelBox : public QComboBox {
  Q_OBJECT

 public:
  explicit LightnessModelBox(QWidget* parent);

  void Show(LightnessModel model);

 Q_SIGNALS:
  void modelChosen(LightnessModel model);

 protected:
  // A change of language renames the items; the one shown stays.
  void changeEvent(QEvent* event) override;

 private:
  void NameItems();
};

}  // namespace tintfolio
