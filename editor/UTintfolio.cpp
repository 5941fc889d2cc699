#include "editor/UTintfolio.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QToolButton>
#include <new>

#include "base/errors.h"

namespace tintfolio {

TForm1::TForm1(std::unique_ptr<Desktop> desktop) : desktop_(std::move(desktop)) {
  setWindowTitle(QStringLiteral("Tintfolio"));
  ResetSlots(slots);
  BuildLayout();
  SetUpButtonGlyphs();
  BuildMenu();
  CreateBitmaps();
  SetUpPresets();
  SetUpPaletteList();
  ConnectHandlers();
  eColorName->installEventFilter(this);
  move(0, 0);
}

TForm1::~TForm1() = default;

void TForm1::CreateBitmaps() {
  auto bitmap = [](int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::black);
    return image;
  };
  stripBitmap = bitmap(pbY1->width(), pbY1->height());
  satBarBitmap = bitmap(127, 6);
  paletteBitmap = bitmap(160, 128);
  previewBitmap = bitmap(160, 160);
  surfaceMask = bitmap(160, 160);
  shadowMask = bitmap(160, 160);
  shadeMask = bitmap(160, 160);
  wheelBitmap = bitmap(169, 169);
  LoadPreviewMasks();
}

void TForm1::ConnectHandlers() {
  for (PaintBox* strip : strips) {
    strip->onPaint = [this](PaintBox& box) { pbY1Paint(box); };
    strip->onMouseDown = [this](PaintBox& box, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                int x, int y) { pbY1MouseDown(box, button, shift, x, y); };
    strip->onMouseMove = [this](PaintBox& box, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                int x, int y) { pbY1MouseMove(box, button, shift, x, y); };
    strip->onMouseUp = [this](PaintBox& box, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                              int x, int y) { pbY1MouseUp(box, button, shift, x, y); };
  }
  PaintBox1->onPaint = [this](PaintBox&) { PaintWheel(); };
  PaintBox1->onMouseDown = [this](PaintBox& box, Qt::MouseButton button,
                                  Qt::KeyboardModifiers shift, int x,
                                  int y) { PaintBox1MouseDown(box, button, shift, x, y); };
  PaintBox1->onMouseMove = [this](PaintBox& box, Qt::MouseButton button,
                                  Qt::KeyboardModifiers shift, int x,
                                  int y) { PaintBox1MouseMove(box, button, shift, x, y); };
  PaintBox1->onMouseUp = [this](PaintBox& box, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                int x, int y) { PaintBox1MouseUp(box, button, shift, x, y); };
  pbPreview->onPaint = [this](PaintBox&) { pbPreviewPaint(); };
  pbPalette->onPaint = [this](PaintBox& box) { box.CopyImage(paletteBitmap); };
  pbPalette->onMouseDown = [this](PaintBox&, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                                  int x, int y) { pbPaletteMouseDown(button, shift, x, y); };

  connect(sbMap, &QToolButton::clicked, this, [this] { sbMapClick(); });
  connect(sbSlider, &QToolButton::clicked, this, [this] { sbSliderClick(); });
  connect(cbColorPreview, &QCheckBox::toggled, this, [this] { pbPreviewPaint(); });
  connect(cbGradient, &QCheckBox::toggled, this, [this] { cbGradientClick(); });
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(SpeedButton1, &QToolButton::clicked, A2, &QAction::trigger);
  connect(SpeedButton2, &QToolButton::clicked, N6, &QAction::trigger);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TForm1::FormShow() {
  UpdateTones();
  PaintPreview();
}

ToneParams TForm1::CurrentParams() const {
  return {surfaceY,       shadowYRatio, shadeYRatio,     surfaceHue,    shadowHueOffset,
          shadeHueOffset, surfaceSat,   shadowSatOffset, shadeSatOffset};
}

void TForm1::SetParams(const ToneParams& p) {
  surfaceY = p.surfaceY;
  shadowYRatio = p.shadowYRatio;
  shadeYRatio = p.shadeYRatio;
  surfaceHue = p.surfaceHue;
  shadowHueOffset = p.shadowHueOffset;
  shadeHueOffset = p.shadeHueOffset;
  surfaceSat = p.surfaceSat;
  shadowSatOffset = p.shadowSatOffset;
  shadeSatOffset = p.shadeSatOffset;
}

void TForm1::UpdateTones() {
  const DerivedTones tones = DeriveTones(CurrentParams());
  pY1->SetColor(GreyColor(UnitToLevel(tones[kSurface].y)));
  pY2->SetColor(GreyColor(UnitToLevel(tones[kShadow].y)));
  pY3->SetColor(GreyColor(UnitToLevel(tones[kShade].y)));
  pC1->SetColor(ColorFromRgb(tones[kSurface].color));
  pC2->SetColor(ColorFromRgb(tones[kShadow].color));
  pC3->SetColor(ColorFromRgb(tones[kShade].color));

  SchemeSlot& slot = slots[currentSlot];
  slot.surfaceColor = pC1->color();
  slot.shadowColor = pC2->color();
  slot.shadeColor = pC3->color();
  slot.params = CurrentParams();
  PaintSchemePalette();
}

void TForm1::RunCommand(const std::function<void()>& body) {
  try {
    body();
  } catch (const Error& error) {
    desktop_->ShowError(this, QString::fromUtf8(error.what()));
  } catch (const std::bad_alloc&) {
    desktop_->ShowError(this,
                        QString::fromUtf8("メモリが足りないため、操作を完了できませんでした。"));
  }
}

// Menu shortcuts win over the name box: Del and Ins must reach the palette commands, not the
// text being typed.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == eColorName && event->type() == QEvent::ShortcutOverride &&
      IsMenuShortcut(static_cast<QKeyEvent&>(*event))) {
    event->ignore();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TForm1::IsMenuShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (const QAction* action : {N1, O1, S1, A1, A2, N6, U1, D1, X1, N9, N10, N15, N12, N13, N14}) {
    if (!action->shortcut().isEmpty() && action->shortcut() == pressed) return true;
  }
  return false;
}

}  // namespace tintfolio
