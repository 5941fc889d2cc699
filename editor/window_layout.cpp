// The controls of the window at their fixed positions, and the main menu.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

#include "editor/UTintfolio.h"

namespace tintfolio {
namespace {

constexpr TColor kWindowColor = 0xD6D6D6;
constexpr TColor kDimCaptionColor = 0x4D4D4D;
constexpr TColor kSwatchDesignColor = 0x8080FF;
constexpr TColor kSilver = 0xC0C0C0;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* AddLabel(QWidget* parent, int left, int top, const char* caption) {
  auto* label = new QLabel(Text(caption), parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* AddDimLabel(QWidget* parent, int left, int top, const char* caption) {
  QLabel* label = AddLabel(parent, left, top, caption);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(kDimCaptionColor));
  label->setPalette(palette);
  return label;
}

QLabel* AddVerdanaLabel(QWidget* parent, int left, int top, const char* caption) {
  QLabel* label = AddLabel(parent, left, top, caption);
  QFont font = label->font();
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  label->setFont(font);
  label->adjustSize();
  return label;
}

// Wide enough for the longest value text, "-100.00%". The label fills its own background, so a
// new value repaints the label alone rather than the group box and window beneath it as well.
QLabel* AddValueLabel(QWidget* parent, int left, int top) {
  QLabel* label = AddVerdanaLabel(parent, left, top, "255");
  label->resize(60, label->height());
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  label->setPalette(palette);
  label->setAutoFillBackground(true);
  return label;
}

QLabel* AddGestureLabel(QWidget* parent, int left, int top, const char* caption) {
  QLabel* label = AddLabel(parent, left, top, caption);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::gray);
  label->setPalette(palette);
  label->adjustSize();
  return label;
}

QGroupBox* AddGroupBox(QWidget* parent, const char* caption, QRect geometry) {
  auto* box = new QGroupBox(Text(caption), parent);
  box->setGeometry(geometry);
  return box;
}

ColorPanel* AddPanel(QWidget* parent, QRect geometry, TColor color) {
  auto* panel = new ColorPanel(parent, color);
  panel->setGeometry(geometry);
  return panel;
}

PaintBox* AddPaintBox(QWidget* parent, QRect geometry, int tag = 0) {
  auto* box = new PaintBox(parent, tag);
  box->setGeometry(geometry);
  return box;
}

QWidget* AddPage(QWidget* parent, QRect geometry) {
  auto* page = new QWidget(parent);
  page->setGeometry(geometry);
  return page;
}

QToolButton* AddSpeedButton(QWidget* parent, QRect geometry) {
  auto* button = new QToolButton(parent);
  button->setGeometry(geometry);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QCheckBox* AddCheckBox(QWidget* parent, QRect geometry, const char* caption) {
  auto* box = new QCheckBox(Text(caption), parent);
  box->setGeometry(geometry);
  // The caption is never cut, whatever the font's width.
  box->resize(std::max(geometry.width(), box->sizeHint().width()), geometry.height());
  box->setChecked(true);
  return box;
}

}  // namespace

void TForm1::BuildLayout() {
  client = new QWidget(this);
  client->setFixedSize(730, 387);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, ToQColor(kWindowColor));
  client->setPalette(palette);
  QFont font(QStringLiteral("Tahoma"));
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Noto Sans CJK JP")});
  font.setPixelSize(11);
  client->setFont(font);
  // Group boxes show the window colour inside, as the strips' backgrounds expect.
  client->setStyleSheet(
      QStringLiteral("QGroupBox { border: 1px solid #a4a4a4; border-radius: 3px; margin-top: 6px; }"
                     "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
  setCentralWidget(client);

  GroupBox1 = AddGroupBox(client, "輝度値の設定", {8, 8, 297, 155});
  AddLabel(GroupBox1, 17, 27, "重みプリセット :");
  ComboBox1 = new OwnerDrawComboBox(
      GroupBox1, 24, [this](QPainter& painter, int index, const QRect& rect, QStyle::State state) {
        ComboBox1DrawItem(painter, index, rect, state);
      });
  ComboBox1->setGeometry(96, 19, 185, 24);
  ComboBox1->setMaxVisibleItems(12);
  ComboBox1->setFocusPolicy(Qt::ClickFocus);
  AddPanel(GroupBox1, {12, 56, 36, 86}, 0x000000);
  pY1 = AddPanel(GroupBox1, {18, 63, 24, 24}, kSilver);
  pY2 = AddPanel(GroupBox1, {18, 87, 24, 24}, kSilver);
  pY3 = AddPanel(GroupBox1, {18, 111, 24, 24}, kSilver);
  AddLabel(GroupBox1, 52, 67, "表面");
  AddDimLabel(GroupBox1, 57, 91, "+影");
  AddDimLabel(GroupBox1, 57, 113, "+陰");
  AddLabel(GroupBox1, 86, 67, "Y");
  AddLabel(GroupBox1, 86, 90, "Y");
  AddLabel(GroupBox1, 86, 115, "Y");
  pbY1 = AddPaintBox(GroupBox1, {98, 70, 135, 24}, 0);
  pbY2 = AddPaintBox(GroupBox1, {97, 94, 135, 24}, 3);
  pbY3 = AddPaintBox(GroupBox1, {97, 118, 135, 24}, 6);
  lY1 = AddValueLabel(GroupBox1, 235, 67);
  lY2 = AddValueLabel(GroupBox1, 235, 90);
  lY3 = AddValueLabel(GroupBox1, 235, 115);

  GroupBox2 = AddGroupBox(client, "カラー設定", {8, 169, 297, 210});
  sbMap = AddSpeedButton(GroupBox2, {235, 10, 24, 18});
  sbSlider = AddSpeedButton(GroupBox2, {264, 10, 24, 18});
  sbMap->setCheckable(true);
  sbSlider->setCheckable(true);
  sbSlider->setChecked(true);
  auto* viewGroup = new QButtonGroup(this);
  viewGroup->setExclusive(true);
  viewGroup->addButton(sbMap);
  viewGroup->addButton(sbSlider);
  AddPanel(GroupBox2, {11, 26, 36, 175}, 0x000000);
  pC1 = AddPanel(GroupBox2, {17, 33, 24, 61}, kSwatchDesignColor);
  pC2 = AddPanel(GroupBox2, {17, 94, 24, 56}, kSwatchDesignColor);
  pC3 = AddPanel(GroupBox2, {17, 150, 24, 43}, kSwatchDesignColor);

  Panel1 = AddPage(GroupBox2, {53, 26, 241, 181});
  AddLabel(Panel1, 0, 15, "表面");
  AddDimLabel(Panel1, 4, 77, "+影");
  AddDimLabel(Panel1, 4, 137, "+陰");
  for (const QPoint at : {QPoint(31, 4), QPoint(30, 64), QPoint(31, 124)}) {
    AddVerdanaLabel(Panel1, at.x(), at.y(), "H");
  }
  for (const QPoint at : {QPoint(31, 28), QPoint(30, 88), QPoint(31, 148)}) {
    AddVerdanaLabel(Panel1, at.x(), at.y(), "S");
  }
  pbH1 = AddPaintBox(Panel1, {45, 8, 135, 24}, 1);
  pbS1 = AddPaintBox(Panel1, {45, 32, 135, 24}, 2);
  pbH2 = AddPaintBox(Panel1, {44, 68, 135, 24}, 4);
  pbS2 = AddPaintBox(Panel1, {44, 92, 135, 24}, 5);
  pbH3 = AddPaintBox(Panel1, {45, 128, 135, 24}, 7);
  pbS3 = AddPaintBox(Panel1, {45, 152, 135, 24}, 8);
  lH1 = AddValueLabel(Panel1, 182, 4);
  lS1 = AddValueLabel(Panel1, 182, 28);
  lH2 = AddValueLabel(Panel1, 182, 64);
  lS2 = AddValueLabel(Panel1, 182, 88);
  lH3 = AddValueLabel(Panel1, 182, 124);
  lS3 = AddValueLabel(Panel1, 182, 148);

  Panel2 = AddPage(GroupBox2, {56, 29, 241, 181});
  Panel2->hide();
  PaintBox1 = AddPaintBox(Panel2, {2, 1, 169, 169});
  AddLabel(Panel2, 193, 28, "表面");
  lSurface = AddGestureLabel(Panel2, 192, 43, "Click");
  AddLabel(Panel2, 199, 65, "影");
  lShadow1 = AddGestureLabel(Panel2, 175, 80, "Shift+Click");
  AddLabel(Panel2, 199, 105, "陰");
  lShadow2 = AddGestureLabel(Panel2, 178, 120, "Ctrl+Click");

  GroupBox3 = AddGroupBox(client, "プレビュー", {311, 169, 178, 210});
  cbColorPreview = AddCheckBox(GroupBox3, {10, 16, 47, 17}, "カラー");
  cbGradient = AddCheckBox(GroupBox3, {74, 16, 79, 17}, "グラデーション");
  cbGradient->setFocusPolicy(Qt::ClickFocus);
  pbPreview = AddPaintBox(GroupBox3, {9, 39, 160, 160});

  GroupBox4 = AddGroupBox(client, "パレット", {495, 8, 226, 371});
  AddLabel(GroupBox4, 8, 19, "名前:");
  eColorName = new QLineEdit(Text("カスタムカラー"), GroupBox4);
  eColorName->setGeometry(42, 16, 174, 21);
  eColorName->setFocusPolicy(Qt::ClickFocus);
  lbPalette = new QListView(GroupBox4);
  lbPalette->setGeometry(8, 43, 209, 296);
  lbPalette->setUniformItemSizes(true);
  lbPalette->setSelectionMode(QAbstractItemView::SingleSelection);
  lbPalette->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QPalette listPalette = lbPalette->palette();
  listPalette.setColor(QPalette::Base, ToQColor(kSilver));
  lbPalette->setPalette(listPalette);
  SpeedButton2 = AddSpeedButton(GroupBox4, {171, 345, 24, 16});
  SpeedButton1 = AddSpeedButton(GroupBox4, {193, 345, 24, 16});

  GroupBox5 = AddGroupBox(client, "配色パレット", {311, 8, 178, 155});
  QPalette captionPalette = GroupBox5->palette();
  captionPalette.setColor(QPalette::WindowText, ToQColor(0x676767));
  GroupBox5->setPalette(captionPalette);
  pbPalette = AddPaintBox(GroupBox5, {9, 19, 160, 128});

  strips = {pbY1, pbH1, pbS1, pbY2, pbH2, pbS2, pbY3, pbH3, pbS3};
  stripLabels = {lY1, lH1, lS1, lY2, lH2, lS2, lY3, lH3, lS3};
}

void TForm1::BuildMenu() {
  auto action = [this](QMenu* menu, const char* caption, QKeySequence shortcut,
                       void (TForm1::*handler)()) {
    QAction* item = menu->addAction(Text(caption));
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this,
            [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
    return item;
  };

  QMenu* file = menuBar()->addMenu(Text("パレット(&F)"));
  N1 = action(file, "新規作成(&N)", {}, &TForm1::N1Click);
  O1 = action(file, "開く(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::O1Click);
  S1 = action(file, "上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::S1Click);
  A1 = action(file, "名前を付けて保存(&A)...", {}, &TForm1::A1Click);
  file->addSeparator();
  A2 = action(file, "カラーセットの追加(&A)", QKeySequence(Qt::Key_Insert), &TForm1::bAddClick);
  N6 = action(file, "カラーセットの削除(&D)", QKeySequence(Qt::Key_Delete), &TForm1::N6Click);
  QMenu* tidy = file->addMenu(Text("カラーセットの整頓(&M)"));
  U1 = action(tidy, "上へ移動(&U)", QKeySequence(Qt::CTRL | Qt::Key_Up), &TForm1::U1Click);
  D1 = action(tidy, "下へ移動(&D)", QKeySequence(Qt::CTRL | Qt::Key_Down), &TForm1::D1Click);
  file->addSeparator();
  X1 = action(file, "終了(&X)", {}, &TForm1::X1Click);

  QMenu* other = menuBar()->addMenu(Text("その他(&E)"));
  N9 = action(other, "マウスカーソル下の色をプレビュー背景色に", QKeySequence(Qt::Key_F5),
              &TForm1::N9Click);
  N10 = action(other, "プレビュー背景を白に戻す", {}, &TForm1::N10Click);
  N15 = action(other, "プレビューオプションの反転", QKeySequence(Qt::Key_F6), &TForm1::N15Click);
  other->addSeparator();
  N12 = action(other, "マウスカーソル下の色を表面に設定", QKeySequence(Qt::Key_F1),
               &TForm1::N12Click);
  N13 =
      action(other, "マウスカーソル下の色を影に設定", QKeySequence(Qt::Key_F2), &TForm1::N13Click);
  N14 =
      action(other, "マウスカーソル下の色を陰に設定", QKeySequence(Qt::Key_F3), &TForm1::N14Click);
}

}  // namespace tintfolio
