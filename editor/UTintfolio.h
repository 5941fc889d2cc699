#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "color/tones.h"
#include "editor/color_panel.h"
#include "editor/desktop.h"
#include "editor/owner_draw.h"
#include "editor/paint_box.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;

namespace tintfolio {

class PaletteListModel;
struct PaletteFile;

// The one window of the editor. It holds all state of the document being edited; its handlers
// keep the names of the control and event they serve. The handlers are spread over files by
// concern (strips, presets, wheel, preview, scheme palette, pickup, slot selection, palette list,
// palette commands).
class TForm1 : public QMainWindow {
 public:
  explicit TForm1(std::unique_ptr<Desktop> desktop);
  ~TForm1() override;

  // --- window and editor state -------------------------------------------------------------
  void FormShow();
  void UpdateTones();

  // --- slider strips ---------------------------------------------------------------------------
  void PaintSlider(PaintBox& box, int x);
  void BuildSatBar();
  void pbY1Paint(PaintBox& sender);
  void pbY1MouseDown(PaintBox& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y);
  void pbY1MouseMove(PaintBox& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                     int y);
  void pbY1MouseUp(PaintBox& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                   int y);

  // --- weight presets --------------------------------------------------------------------------
  void ComboBox1Change();
  void ComboBox1DrawItem(QPainter& painter, int index, const QRect& rect, QStyle::State state);

  // --- hue/saturation wheel --------------------------------------------------------------------
  void sbMapClick();
  void sbSliderClick();
  void PaintWheel();
  void ApplyWheelPoint(int x, int y, Qt::KeyboardModifiers shift);
  void PaintBox1MouseDown(PaintBox& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                          int x, int y);
  void PaintBox1MouseMove(PaintBox& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                          int x, int y);
  void PaintBox1MouseUp(PaintBox& sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                        int x, int y);
  bool paintingWheel = false;  // PaintWheel's busy guard against a nested call

  // --- preview sphere --------------------------------------------------------------------------
  void PaintPreview();
  void pbPreviewPaint();
  void cbGradientClick();
  void N10Click();  // reset the preview background to white
  void N15Click();  // F6: invert both preview options

  bool previewBusy = false;  // a composition runs; a nested one returns at once

  // --- scheme palette and slot selection ------------------------------------------------------
  void PaintSchemePalette();
  void pbPaletteMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RefreshEditor();

  // --- screen pickup ---------------------------------------------------------------------------
  void N12Click();  // F1: take the surface tone from the screen
  void N13Click();  // F2: take the shadow tone from the screen
  void N14Click();  // F3: take the shade tone from the screen
  void N9Click();   // F5: take the preview background from the screen

  // --- helpers of the pickup, the slot selection and the view buttons --------------------------
  // The colour of the screen pixel under the cursor; raises Error when the screen cannot be read.
  TColor PickScreenColor();
  // Repaints the given strips as one batch, then derives the tones and recomposes the preview once.
  void RepaintStrips(std::initializer_list<PaintBox*> boxes);
  void SetUpButtonGlyphs();  // the pictures on the view, add and delete buttons

  // --- palette list ----------------------------------------------------------------------------
  void bAddClick();
  void N6Click();  // delete the selected colour set
  void U1Click();  // move the selected colour set up
  void D1Click();  // move the selected colour set down
  void lbPaletteClick();
  void lbPaletteDrawItem(QPainter& painter, int index, const QRect& rect, QStyle::State state);
  void UpdateTitle();
  int SelectedItem() const;                    // the selected colour set's row, or -1 when none is
  void SelectItem(int row);                    // as the program selects: nothing is recalled
  PaletteListModel* lbPaletteItems = nullptr;  // the colour-set lines that lbPalette shows

  // --- palette commands ------------------------------------------------------------------------
  void N1Click();  // new palette
  void O1Click();  // open a palette file
  void S1Click();  // save
  void A1Click();  // save as
  void X1Click();  // exit
  bool ConfirmSaveChanges();
  // Replaces background, slots and list from a native file. Raises before it changes anything,
  // also NotPaletteError for a file that is no palette.
  void LoadPaletteFile(const QString& path);
  void OpenAtStart(const QString& path);  // opens the file the program was started with

 private:
  // --- palette list and commands: helpers ---------------------------------------------------
  void ReplaceItems(std::vector<std::string> lines);
  void PaletteItemPressed(int row);
  PaletteFile CurrentPalette() const;
  void SaveTo(const QString& path);
  void OpenPalette(const QString& path);
  bool selectingItem_ = false;  // the program, not the user, is changing the list's selection
  int selectedAtPress_ = -1;

 public:
  // Runs a command's body; an error it raises is shown in the error box and the program goes on.
  void RunCommand(const std::function<void()>& body);

  // --- state -----------------------------------------------------------------------------------
  QString fileName;  // native path of the current palette file; empty while untitled
  std::uint8_t previewBgR = 192;
  std::uint8_t previewBgG = 192;
  std::uint8_t previewBgB = 192;
  bool modified = false;
  bool dragging = false;
  bool deferToneUpdate = false;
  bool deferPreview = false;
  float surfaceHue = 0;
  float surfaceSat = 1.0f;
  float surfaceY = 0.95f;
  float shadowHueOffset = 0;
  float shadowSatOffset = 0;
  float shadowYRatio = 0.75f;
  float shadeHueOffset = 0;
  float shadeSatOffset = 0;
  float shadeYRatio = 0.75f;
  int currentSlot = 0;
  SchemeSlots slots;

  QImage stripBitmap;
  QImage satBarBitmap;
  QImage paletteBitmap;
  QImage previewBitmap;
  QImage surfaceMask;
  QImage shadowMask;
  QImage shadeMask;
  QImage wheelBitmap;

  // The nine parameters being edited, gathered, and put back.
  ToneParams CurrentParams() const;
  void SetParams(const ToneParams& params);

  // --- controls (owned by their Qt parents) ----------------------------------------------------
  QWidget* client = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  OwnerDrawComboBox* ComboBox1 = nullptr;
  ColorPanel* pY1 = nullptr;
  ColorPanel* pY2 = nullptr;
  ColorPanel* pY3 = nullptr;
  ColorPanel* pC1 = nullptr;
  ColorPanel* pC2 = nullptr;
  ColorPanel* pC3 = nullptr;
  PaintBox* pbY1 = nullptr;
  PaintBox* pbY2 = nullptr;
  PaintBox* pbY3 = nullptr;
  PaintBox* pbH1 = nullptr;
  PaintBox* pbS1 = nullptr;
  PaintBox* pbH2 = nullptr;
  PaintBox* pbS2 = nullptr;
  PaintBox* pbH3 = nullptr;
  PaintBox* pbS3 = nullptr;
  QLabel* lY1 = nullptr;
  QLabel* lY2 = nullptr;
  QLabel* lY3 = nullptr;
  QLabel* lH1 = nullptr;
  QLabel* lS1 = nullptr;
  QLabel* lH2 = nullptr;
  QLabel* lS2 = nullptr;
  QLabel* lH3 = nullptr;
  QLabel* lS3 = nullptr;
  QToolButton* sbMap = nullptr;
  QToolButton* sbSlider = nullptr;
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  QLabel* lSurface = nullptr;
  QLabel* lShadow1 = nullptr;
  QLabel* lShadow2 = nullptr;
  QCheckBox* cbColorPreview = nullptr;
  QCheckBox* cbGradient = nullptr;
  PaintBox* pbPreview = nullptr;
  QLineEdit* eColorName = nullptr;
  QListView* lbPalette = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  PaintBox* pbPalette = nullptr;

  QAction* N1 = nullptr;
  QAction* O1 = nullptr;
  QAction* S1 = nullptr;
  QAction* A1 = nullptr;
  QAction* A2 = nullptr;
  QAction* N6 = nullptr;
  QAction* U1 = nullptr;
  QAction* D1 = nullptr;
  QAction* X1 = nullptr;
  QAction* N9 = nullptr;
  QAction* N10 = nullptr;
  QAction* N15 = nullptr;
  QAction* N12 = nullptr;
  QAction* N13 = nullptr;
  QAction* N14 = nullptr;

  // The nine strips by tag (0..8) and the value label of each.
  std::array<PaintBox*, 9> strips{};
  std::array<QLabel*, 9> stripLabels{};

  Desktop& desktop() { return *desktop_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void BuildMenu();
  void ConnectHandlers();
  void CreateBitmaps();
  void LoadPreviewMasks();  // the masks for the gradient box's state
  void SetUpPresets();      // the items of the weight-preset box
  void SetUpPaletteList();  // the palette list's items and drawing
  bool IsMenuShortcut(const QKeyEvent& key) const;

  std::unique_ptr<Desktop> desktop_;
  bool shown_ = false;
};

}  // namespace tintfolio
