#pragma once

#include <QGroupBox>

class QCheckBox;

namespace tintfolio {

class EditHistory;
class ToneEditor;
class TonePreview;

// The preview's group: the sphere in the current tones over the preview background, and the
// options of how it shows them (in colour or grey, soft or hard edges).
class PreviewPanel : public QGroupBox {
  Q_OBJECT

 public:
  PreviewPanel(ToneEditor& editor, EditHistory& history, QWidget* parent);

  // Turns both options over at once.
  void InvertOptions();
  // Sets the preview background back to white, as one step of the history.
  void MakeBackgroundWhite();

  QList<QWidget*> ReadingOrder() const;
  void ShowTips();

 private:
  void ApplyOptions();

  ToneEditor& editor_;
  EditHistory& history_;
  QCheckBox* colorCheck_;
  QCheckBox* gradientCheck_;
  TonePreview* preview_;
};

}  // namespace tintfolio
