/*
 * Builds the window's menus and actions from one table and keeps the undo and redo entries in step
 * with the history. Each row becomes a QAction owned by the window, and triggering it hands
 * EditorCommands to the row's function, which picks the object to call. Rows are added in table
 * order, so that is also their order within a menu. The language choices stand outside the table
 * in a menu of their own. ShowUndoSteps looks up two of the actions, so its first run comes after
 * the table has been worked through.
 */
#include "editor/editor_actions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenuBar>
#include <QUndoStack>
#include <map>
#include <vector>

#include "editor/commands/color_set_commands.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/krita_link_commands.h"
#include "editor/commands/palette_file_commands.h"
#include "editor/commands/palette_import.h"
#include "editor/commands/preview_picture_commands.h"
#include "editor/commands/reference_picture_commands.h"
#include "editor/commands/screen_pick_commands.h"
#include "editor/commands/session_recovery.h"
#include "editor/commands/tone_clipboard_commands.h"
#include "editor/model/edit_history.h"
#include "editor/panels/character_window.h"
#include "editor/panels/palette_panel.h"
#include "editor/panels/preview_panel.h"
#include "editor/platform/language.h"
#include "editor/shared/run_command.h"
#include "editor/shared/window_captions.h"

namespace tintfolio {
namespace {

// Where an action shows: a menu of the menu bar, the palette menu's submenu of moves, the view
// menu's submenu of colour visions, or only where a panel puts it.
enum class Menu { kPalette, kTidy, kEdit, kView, kVision, kOther, kHelp, kNone };

// One action with what its making needs. The texts are plain pointers that the table keeps for the
// whole run, so what they point to must last as long, the results of ColorVisionCaption included.
struct ActionRow {
  // Also the action's place in actions_, so two rows with one id would leave only the later one to
  // be found; the rows themselves may stand in any order of ids.
  EditorAction id;
  const char* name;
  // A source text: QT_TRANSLATE_NOOP only marks it and returns it unchanged. The table is built
  // once, so a translated text here would stay in one language.
  const char* caption;
  // May be empty. With several, as for redo, each works and the menu shows the first:
  // Ctrl+Shift+Z, not Ctrl+Y.
  QList<QKeySequence> shortcuts;
  Menu menu;
  bool separatorBefore;
  // A plain function pointer, so a row's lambda can capture nothing and works through its
  // argument. What it needs of the present state it reads when triggered, as import does with the
  // selected row.
  void (*command)(const EditorCommands&);
};

// The rows, built on the first call and shared by later ones. The copy and paste rows ask the
// platform for its key bindings while the table is built, so the first call must come after the
// application object exists.
const std::vector<ActionRow>& ActionTable() {
  using A = EditorAction;
  using C = const EditorCommands&;
  // The first row of a submenu fixes where the submenu appears: the moves come between deleting a
  // set and exit, the colour visions between the sphere and the value view.
  static const std::vector<ActionRow> table = {
      {A::kNew,
       "newAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "新規作成(&N)"),
       {Qt::CTRL | Qt::Key_N},
       Menu::kPalette,
       false,
       [](C c) { c.files.New(); }},
      {A::kOpen,
       "openAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "開く(&O)..."),
       {Qt::CTRL | Qt::Key_O},
       Menu::kPalette,
       false,
       [](C c) { c.files.Open(); }},
      {A::kSave,
       "saveAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "上書き保存(&S)"),
       {Qt::CTRL | Qt::Key_S},
       Menu::kPalette,
       false,
       [](C c) { c.files.Save(); }},
      {A::kSaveAs,
       "saveAsAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "名前を付けて保存(&A)..."),
       {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
       Menu::kPalette,
       false,
       [](C c) { c.files.SaveAs(); }},
      {A::kExport,
       "exportAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "エクスポート(&E)..."),
       {Qt::CTRL | Qt::Key_E},
       Menu::kPalette,
       false,
       [](C c) { c.files.Export(); }},
      {A::kExportAgain,
       "exportAgainAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "もう一度エクスポート(&G)"),
       {Qt::CTRL | Qt::SHIFT | Qt::Key_E},
       Menu::kPalette,
       false,
       [](C c) { c.files.ExportAgain(); }},
      {A::kImport,
       "importAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "インポート(&I)..."),
       {Qt::CTRL | Qt::Key_I},
       Menu::kPalette,
       false,
       [](C c) { c.imports.Import(c.palette.selectedRow()); }},
      {A::kRestore,
       "restoreAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "前回の作業を復元(&R)"),
       {},
       Menu::kPalette,
       false,
       [](C c) { c.recovery.RestoreNewest(); }},
      {A::kAddColorSet,
       "addColorSetAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "カラーセットの追加(&C)"),
       {Qt::Key_Insert},
       Menu::kPalette,
       true,
       [](C c) { c.colorSets.Add(); }},
      {A::kDeleteColorSet,
       "deleteColorSetAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "カラーセットの削除(&D)"),
       {Qt::Key_Delete},
       Menu::kPalette,
       false,
       [](C c) { c.colorSets.Delete(); }},
      {A::kMoveColorSetUp,
       "moveColorSetUpAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "上へ移動(&U)"),
       {Qt::CTRL | Qt::Key_Up},
       Menu::kTidy,
       false,
       [](C c) { c.colorSets.MoveUp(); }},
      {A::kMoveColorSetDown,
       "moveColorSetDownAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "下へ移動(&D)"),
       {Qt::CTRL | Qt::Key_Down},
       Menu::kTidy,
       false,
       [](C c) { c.colorSets.MoveDown(); }},
      {A::kExit,
       "exitAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "終了(&X)"),
       {Qt::CTRL | Qt::Key_Q},
       Menu::kPalette,
       true,
       [](C c) { c.window.close(); }},
      {A::kUndo,
       "undoAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "元に戻す(&U)"),
       {Qt::CTRL | Qt::Key_Z},
       Menu::kEdit,
       false,
       [](C c) { c.history.stack().undo(); }},
      {A::kRedo,
       "redoAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "やり直し(&R)"),
       {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
       Menu::kEdit,
       false,
       [](C c) { c.history.stack().redo(); }},
      {A::kCopyTones, "copyTonesAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "色のコピー(&C)"),
       QKeySequence::keyBindings(QKeySequence::Copy), Menu::kEdit, true,
       [](C c) { c.clipboard.Copy(); }},
      {A::kPasteSurface, "pasteSurfaceAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面に色を貼り付け(&P)"),
       QKeySequence::keyBindings(QKeySequence::Paste), Menu::kEdit, false,
       [](C c) { c.clipboard.PasteSurface(); }},
      {A::kTakeKritaColor,
       "takeKritaColorAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "Krita の色を表面に(&K)"),
       {Qt::CTRL | Qt::Key_K},
       Menu::kEdit,
       true,
       [](C c) { c.krita.TakeKritaColor(kSurface); }},
      {A::kUseInKrita,
       "useInKritaAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面を Krita で使う(&I)"),
       {Qt::CTRL | Qt::SHIFT | Qt::Key_K},
       Menu::kEdit,
       false,
       [](C c) { c.krita.UseInKrita(kSurface); }},
      {A::kPickBackground,
       "pickBackgroundAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "マウスカーソル下の色をプレビュー背景色に"),
       {Qt::Key_F5},
       Menu::kOther,
       false,
       [](C c) { c.picks.PickBackground(); }},
      {A::kWhiteBackground,
       "whiteBackgroundAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "プレビュー背景を白に戻す"),
       {},
       Menu::kOther,
       false,
       [](C c) { c.preview.MakeBackgroundWhite(); }},
      {A::kInvertPreviewOptions,
       "invertPreviewOptionsAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "プレビューオプションの反転"),
       {Qt::Key_F6},
       Menu::kOther,
       false,
       [](C c) { c.preview.InvertOptions(); }},
      {A::kPickSurface,
       "pickSurfaceAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "マウスカーソル下の色を表面に設定"),
       {Qt::Key_F1},
       Menu::kOther,
       true,
       [](C c) { c.picks.PickSurface(); }},
      {A::kPickShadow,
       "pickShadowAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "マウスカーソル下の色を影に設定"),
       {Qt::Key_F2},
       Menu::kOther,
       false,
       [](C c) { c.picks.PickShadow(); }},
      {A::kPickShade,
       "pickShadeAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "マウスカーソル下の色を陰に設定"),
       {Qt::Key_F3},
       Menu::kOther,
       false,
       [](C c) { c.picks.PickShade(); }},
      {A::kOpenReference,
       "openReferenceAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "参照画像を開く(&R)..."),
       {Qt::CTRL | Qt::Key_R},
       Menu::kView,
       false,
       [](C c) { c.reference.Open(); }},
      {A::kCloseReference,
       "closeReferenceAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "参照画像を閉じる(&C)"),
       {},
       Menu::kView,
       false,
       [](C c) { c.reference.Close(); }},
      {A::kExtractColors,
       "extractColorsAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "この画像から色を取り出す(&E)..."),
       {},
       Menu::kView,
       false,
       [](C c) { c.reference.Extract(c.palette.selectedRow()); }},
      {A::kChoosePreviewPicture,
       "choosePreviewPictureAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "プレビューの絵を選ぶ(&P)..."),
       {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
       Menu::kView,
       true,
       [](C c) { c.previewPictures.ChoosePicture(); }},
      {A::kChooseLineArt,
       "chooseLineArtAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "線画を選ぶ(&L)..."),
       {},
       Menu::kView,
       false,
       [](C c) { c.previewPictures.ChooseLineArt(); }},
      {A::kShowClothFold,
       "clothFoldAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "布のひだ(&O)"),
       {},
       Menu::kView,
       true,
       [](C c) { c.previewPictures.ShowShape(PreviewShape::kClothFold); }},
      {A::kShowHeadWithHair,
       "headWithHairAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "顔と髪(&F)"),
       {},
       Menu::kView,
       false,
       [](C c) { c.previewPictures.ShowShape(PreviewShape::kHeadWithHair); }},
      {A::kShowSphere,
       "sphereAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "球に戻す"),
       {},
       Menu::kView,
       false,
       [](C c) { c.previewPictures.ShowShape(PreviewShape::kSphere); }},
      {A::kNormalVision,
       "normalVisionAction",
       ColorVisionCaption(ColorVision::kNormal),
       {},
       Menu::kVision,
       false,
       [](C c) { c.previewPictures.ShowAsSeenWith(ColorVision::kNormal); }},
      {A::kProtanVision,
       "protanVisionAction",
       ColorVisionCaption(ColorVision::kProtan),
       {},
       Menu::kVision,
       false,
       [](C c) { c.previewPictures.ShowAsSeenWith(ColorVision::kProtan); }},
      {A::kDeutanVision,
       "deutanVisionAction",
       ColorVisionCaption(ColorVision::kDeutan),
       {},
       Menu::kVision,
       false,
       [](C c) { c.previewPictures.ShowAsSeenWith(ColorVision::kDeutan); }},
      {A::kTritanVision,
       "tritanVisionAction",
       ColorVisionCaption(ColorVision::kTritan),
       {},
       Menu::kVision,
       false,
       [](C c) { c.previewPictures.ShowAsSeenWith(ColorVision::kTritan); }},
      {A::kValueView,
       "valueViewAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "明度で見る(&V)"),
       {Qt::SHIFT | Qt::Key_F6},
       Menu::kView,
       true,
       [](C c) { c.preview.ToggleValueView(); }},
      {A::kSavePaletteSheet,
       "savePaletteSheetAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "パレットシートを保存(&H)..."),
       {},
       Menu::kView,
       false,
       [](C c) { c.previewPictures.SaveSheet(); }},
      {A::kOpenCharacter,
       "openCharacterAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "キャラクターを開く(&A)..."),
       {},
       Menu::kView,
       false,
       [](C c) { c.character.Open(); }},
      {A::kMatchPickedColors,
       "matchPickedColorsAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "ピックした色にできるだけ合わせる"),
       {},
       Menu::kOther,
       true,
       [](C c) { c.picks.ToggleCloseMatch(); }},
      {A::kDuplicateColorSet,
       "duplicateColorSetAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "複製"),
       {},
       Menu::kNone,
       false,
       [](C c) { c.colorSets.Duplicate(); }},
      {A::kInstallKritaPlugin,
       "installKritaPluginAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "Krita にプラグインを入れる"),
       {},
       Menu::kOther,
       true,
       [](C c) { c.krita.InstallPlugin(); }},
      {A::kRemoveKritaPlugin,
       "removeKritaPluginAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "Krita からプラグインを外す"),
       {},
       Menu::kOther,
       false,
       [](C c) { c.krita.RemovePlugin(); }},
      {A::kHowItWorks,
       "howItWorksAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "使い方(&H)"),
       {},
       Menu::kHelp,
       false,
       [](C c) { c.help.ShowHowItWorks(); }},
      {A::kAbout,
       "aboutAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "Tintfolioについて"),
       {},
       Menu::kHelp,
       false,
       [](C c) { c.help.ShowAbout(); }},
      {A::kShortcuts,
       "shortcutsAction",
       QT_TRANSLATE_NOOP("tintfolio::MainWindow", "キーボードショートカット"),
       {},
       Menu::kHelp,
       false,
       [](C c) { c.help.ShowShortcuts(); }},
  };
  return table;
}

// One entry of the language menu. Its caption is shown as written and not translated, so users
// find their own language whatever the interface shows.
struct LanguageItem {
  const char* name;
  const char* caption;
  Language::Choice choice;
};

// The array's size is written out: one item more fails to compile until it is raised, and one
// fewer would leave null texts at the end.
constexpr std::array<LanguageItem, 3> kLanguageItems = {{
    {"automaticLanguageAction", "自動 / Automatic", Language::Choice::kAutomatic},
    {"japaneseAction", "日本語", Language::Choice::kJapanese},
    {"englishAction", "English", Language::Choice::kEnglish},
}};

}  // namespace

// Fills the menu bar in one pass: menus, table rows, language menu, then the undo captions. The
// triggers keep references to the desktop and the window, so both must live for as long as the
// actions can be triggered.
EditorActions::EditorActions(QMainWindow& window, const EditorCommands& commands, Desktop& desktop)
    : commands_(commands) {
  QMenuBar& bar = *window.menuBar();
  paletteMenu_ = CaptionedMenu(bar.addMenu(QString()),
                               QT_TRANSLATE_NOOP("tintfolio::MainWindow", "パレット(&F)"));
  QMenu* edit =
      CaptionedMenu(bar.addMenu(QString()), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "編集(&D)"));
  QMenu* view =
      CaptionedMenu(bar.addMenu(QString()), QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表示(&V)"));
  QMenu* other = CaptionedMenu(bar.addMenu(QString()),
                               QT_TRANSLATE_NOOP("tintfolio::MainWindow", "その他(&E)"));
  QMenu* help = CaptionedMenu(bar.addMenu(QString()),
                              QT_TRANSLATE_NOOP("tintfolio::MainWindow", "ヘルプ(&H)"));
  std::map<Menu, QMenu*> menus = {{Menu::kPalette, paletteMenu_},
                                  {Menu::kEdit, edit},
                                  {Menu::kView, view},
                                  {Menu::kOther, other},
                                  {Menu::kHelp, help}};

  for (const ActionRow& row : ActionTable()) {
    auto* action = Named(CaptionedAction(new QAction(&window), row.caption), row.name);
    action->setShortcuts(row.shortcuts);
    // The shortcut works while the window is active, whichever of its widgets has the focus. Qt
    // wants the action on some widget or menu for that, so a shortcut on a kNone row would do
    // nothing until a panel adds the action.
    action->setShortcutContext(Qt::WindowShortcut);
    const auto command = row.command;
    // With this object as the context, the connection ends when it is destroyed, and commands_ is
    // not read after that.
    connect(action, &QAction::triggered, this, [this, &desktop, &window, command] {
      // Commands may throw, as PasteSurface does when the clipboard holds no colour, and an
      // exception must not pass from a slot into Qt. Each one therefore runs inside
      // RunReportingErrors.
      RunReportingErrors(desktop, &window, [this, command] { command(commands_); });
    });
    actions_[static_cast<std::size_t>(row.id)] = action;
    // The action is in actions_ already, so it can still be looked up by its id; duplicating a
    // colour set is the one row of this kind.
    if (row.menu == Menu::kNone) continue;
    // The moves get their submenu where the first of them shows.
    if (row.menu == Menu::kTidy && menus.count(Menu::kTidy) == 0) {
      // addMenu appends, so the submenu lands after the rows already in the palette menu. A
      // separatorBefore on this first row would go inside the submenu, not above it.
      menus[Menu::kTidy] =
          CaptionedMenu(paletteMenu_->addMenu(QString()),
                        QT_TRANSLATE_NOOP("tintfolio::MainWindow", "カラーセットの整頓(&M)"));
    }
    if (row.menu == Menu::kVision && menus.count(Menu::kVision) == 0) {
      menus[Menu::kVision] =
          CaptionedMenu(view->addMenu(QString()),
                        QT_TRANSLATE_NOOP("tintfolio::MainWindow", "色覚シミュレーション"));
    }
    // at throws for a menu without an entry, so a new Menu value needs one in the map above or a
    // submenu made in this loop.
    QMenu* menu = menus.at(row.menu);
    if (row.separatorBefore) menu->addSeparator();
    menu->addAction(action);
  }
  other->addSeparator();
  BuildLanguageMenu(*other);

  QUndoStack& stack = commands_.history.stack();
  // The index moves on a push, an undo and a redo, and each of these can change which step is
  // named and whether there is one.
  connect(&stack, &QUndoStack::indexChanged, this, &EditorActions::ShowUndoSteps);
  // Marking the stack clean leaves the index where it is, so this signal brings a refresh that
  // indexChanged would not.
  connect(&stack, &QUndoStack::cleanChanged, this, &EditorActions::ShowUndoSteps);
  // The connections bring only later changes. This first run shows the stack as it stands: when it
  // is empty, both entries are disabled and name no step.
  ShowUndoSteps();
}

// Named in both languages, so that whoever cannot read the one shown still finds it.
void EditorActions::BuildLanguageMenu(QMenu& parent) {
  QMenu* menu = parent.addMenu(QString::fromUtf8("言語 / Language"));
  menu->menuAction()->setObjectName(QStringLiteral("languageMenuAction"));
  // A QActionGroup is exclusive by default, so choosing one language unchecks the one before; the
  // menu owns the group.
  auto* choices = new QActionGroup(menu);
  for (const LanguageItem& item : kLanguageItems) {
    QAction* action = Named(menu->addAction(QString::fromUtf8(item.caption)), item.name);
    action->setCheckable(true);
    action->setChecked(item.choice == Language::Chosen());
    choices->addAction(action);
    // triggered comes from the user's choice and not from setChecked, so building the menu does
    // not call Choose.
    QObject::connect(action, &QAction::triggered, menu,
                     [choice = item.choice] { Language::Choose(choice); });
  }
}

void EditorActions::ShowUndoSteps() {
  const QUndoStack& stack = commands_.history.stack();
  // The stack holds step names in the source language, so StepName is applied at each showing.
  // After a pasted surface colour the undo entry is the command, a colon and the name of that
  // step; with an empty step text the command stands alone.
  const auto caption = [](const QString& command, const QString& step) {
    return step.isEmpty() ? command : command + QStringLiteral(": ") + EditHistory::StepName(step);
  };
  QAction* undo = action(EditorAction::kUndo);
  QAction* redo = action(EditorAction::kRedo);
  undo->setEnabled(stack.canUndo());
  // setText replaces the whole caption, so the command is translated again each time. Its text and
  // context must match those marked in the table row for the translation to be found.
  undo->setText(caption(QCoreApplication::translate("tintfolio::MainWindow", "元に戻す(&U)"),
                        stack.undoText()));
  // An undone step becomes the one redo names; a new push drops it, which disables redo and brings
  // back the bare command.
  redo->setEnabled(stack.canRedo());
  redo->setText(caption(QCoreApplication::translate("tintfolio::MainWindow", "やり直し(&R)"),
                        stack.redoText()));
}

}  // namespace tintfolio
