/*
 * Keeps one combo-box item per entry of kLightnessModels at the same index, so an index leads
 * straight to a model and to its caption. NameItems sets the captions, at the start and again
 * after a change of language.
 */
#include "editor/widgets/lightness_model_box.h"

#include <QEvent>
#include <QSignalBlocker>

namespace tintfolio {
namespace {

// In the order of kLightnessModels.
constexpr const char* kModelCaptions[] = {
    QT_TRANSLATE_NOOP("tintfolio::LightnessModelBox", "輝度 (従来)"), "OKLab", "CIE L*"};

int IndexOf(LightnessModel model) {
  for (std::size_t i = 0; i < kLightnessModels.size(); ++i) {
    if (kLightnessModels[i] == model) return static_cast<int>(i);
  }
  // A model missing from the table shows as the first item.
  return 0;
}

}  // namespace

LightnessModelBox::LightnessModelBox(QWidget* parent) : QComboBox(parent) {
  for (std::size_t i = 0; i < kLightnessModels.size(); ++i) addItem(QString());
  NameItems();
  // activated comes from the user's choice alone, also of the item already shown.
  connect(this, &QComboBox::activated, this, [this](int index) {
    Q_EMIT modelChosen(kLightnessModels[static_cast<std::size_t>(index)]);
  });
}

void LightnessModelBox::Show(LightnessModel model) {
  const QSignalBlocker quiet(this);
  setCurrentIndex(IndexOf(model));
}

void LightnessModelBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) NameItems();
  QComboBox::changeEvent(event);
}

void LightnessModelBox::NameItems() {
  for (int index = 0; index < count(); ++index) setItemText(index, tr(kModelCaptions[index]));
}

}  // namespace tintfolio
