#include "editor/platform/language.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/main_window.h"
#include "editor/pictures/tone_diagram.h"
#include "editor/pictures/window_colors.h"
#include "editor/platform/scripted_desktop.h"
#include "editor/platform/settings.h"
#include "editor/widgets/how_it_works_dialog.h"
#include "editor/widgets/status_message.h"
#include "editor/widgets/weight_preset_box.h"
#include "export/file_types.h"
#include "import/import_type.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using Choice = Language::Choice;

TEST(LanguageResolveTest, TheChoiceOrElseTheLanguageOfTheEnvironment) {
  struct Case {
    const char* name;
    Choice choice;
    MessageLanguage environment;
    const char* expected;
  };
  const Case cases[] = {
      {"english environment", Choice::kAutomatic, MessageLanguage::kEnglish, "en"},
      {"japanese environment", Choice::kAutomatic, MessageLanguage::kJapanese, "ja"},
      {"japanese chosen in english", Choice::kJapanese, MessageLanguage::kEnglish, "ja"},
      {"english chosen in japanese", Choice::kEnglish, MessageLanguage::kJapanese, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Language::Resolve(c.choice, c.environment), QString::fromLatin1(c.expected));
  }
}

// The settings of each test live in a folder of their own; the language goes back to Japanese,
// the source language, after each test.
class LanguageSwitchTest : public testing::Test {
 protected:
  LanguageSwitchTest() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settingsFolder_.path().string()));
    QSettings().clear();
    auto desktop = std::make_unique<ScriptedDesktop>();
    desktop_ = desktop.get();
    window_ = std::make_unique<MainWindow>(std::move(desktop));
    window_->show();
  }

  ~LanguageSwitchTest() override {
    window_.reset();
    Language::Choose(Choice::kJapanese);
    QSettings().clear();
  }

  void Trigger(const char* action) {
    auto* found = window_->findChild<QAction*>(QString::fromLatin1(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
    QApplication::processEvents();
  }

  QString MenuTitle(int index) const { return window_->menuBar()->actions().at(index)->text(); }

  QString GroupTitle(const char* name) const {
    return window_->findChild<QGroupBox*>(QString::fromLatin1(name))->title();
  }

  bool HasLabel(const QString& text) const {
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->text() == text) return true;
    }
    return false;
  }

  // Every caption the window shows, and where in its client area: what a change of language may
  // touch.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    const QWidget* client = window_->centralWidget();
    const auto add = [&captions](const QObject& object, const QString& text) {
      captions.push_back(object.metaObject()->className() + std::string(" ") + text.toStdString());
    };
    for (const QLabel* label : client->findChildren<QLabel*>()) {
      add(*label, label->text() + Place(*label));
    }
    for (const QAbstractButton* button : client->findChildren<QAbstractButton*>()) {
      add(*button, button->text() + Place(*button));
    }
    for (const QGroupBox* box : client->findChildren<QGroupBox*>()) {
      add(*box, box->title() + Place(*box));
    }
    for (const QAction* action : window_->findChildren<QAction*>()) add(*action, action->text());
    return captions;
  }

  // The window may have grown for the longer captions of another language and keeps that size,
  // so a caption's place can change; its text and its font do not.
  static QString Place(const QWidget& widget) {
    return QStringLiteral(" %1px").arg(widget.font().pixelSize());
  }

  TempFolder settingsFolder_;
  ScriptedDesktop* desktop_ = nullptr;
  std::unique_ptr<MainWindow> window_;
};

// The letter after "&" in a caption, upper case; none for a caption without one.
QChar Mnemonic(const QString& caption) {
  for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size();
       i = caption.indexOf(u'&', i + 2)) {
    if (caption[i + 1] != u'&') return caption[i + 1].toUpper();
  }
  return {};
}

// Every menu, the menu bar included, reaches each of its items by a letter of its own.
TEST_F(LanguageSwitchTest, NoTwoItemsOfAMenuShareAMnemonic) {
  const struct {
    const char* action;
    const char* help;
  } cases[] = {{"englishAction", "&Help"}, {"japaneseAction", "ヘルプ(&H)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Trigger(c.action);
    EXPECT_EQ(MenuTitle(4), QString::fromUtf8(c.help));
    std::vector<const QWidget*> menus = {window_->menuBar()};
    for (const QMenu* menu : window_->findChildren<QMenu*>()) menus.push_back(menu);
    for (const QWidget* menu : menus) {
      std::map<QChar, QString> taken;
      for (const QAction* action : menu->actions()) {
        const QChar key = Mnemonic(action->text());
        if (key.isNull()) continue;
        const auto [first, added] = taken.emplace(key, action->text());
        EXPECT_TRUE(added) << action->text().toStdString() << " and "
                           << first->second.toStdString();
      }
    }
  }
}

TEST_F(LanguageSwitchTest, EnglishRetranslatesTheOpenWindow) {
  Trigger("englishAction");

  EXPECT_EQ(Language::Chosen(), Choice::kEnglish);
  const struct {
    const char* name;
    QString actual;
    const char* expected;
  } cases[] = {
      {"palette menu", MenuTitle(0), "&Palette"},
      {"edit menu", MenuTitle(1), "&Edit"},
      {"view menu", MenuTitle(2), "&View"},
      {"other menu", MenuTitle(3), "&Other"},
      {"luminance group", GroupTitle("luminanceGroup"), "Luminance"},
      {"color group", GroupTitle("colorGroup"), "Color"},
      {"preview group", GroupTitle("previewGroup"), "Preview"},
      {"palette group", GroupTitle("paletteGroup"), "Palette"},
      {"scheme group", GroupTitle("schemeGroup"), "Color scheme"},
      {"save as", window_->findChild<QAction*>("saveAsAction")->text(), "Save &As..."},
      {"add color set", window_->findChild<QAction*>("addColorSetAction")->text(),
       "Add &color set"},
      {"gradient", window_->findChild<QCheckBox*>("gradientCheck")->text(), "Gradient"},
      {"custom preset", window_->findChild<WeightPresetBox*>("weightPresetBox")->itemText(0),
       "Custom"},
      {"light preset", window_->findChild<WeightPresetBox*>("weightPresetBox")->itemText(1),
       "90,90,Light"},
      {"help menu", MenuTitle(4), "&Help"},
      {"reference panel", window_->findChild<QWidget*>("referencePanel")->windowTitle(),
       "Reference Picture"},
      {"about", window_->findChild<QAction*>("aboutAction")->text(), "About Tintfolio"},
      {"send menu", window_->findChild<QAction*>("sendMenuAction")->text(), "Send &To"},
      {"rename", window_->findChild<QAction*>("renameColorSetAction")->text(), "Rename"},
      {"surface pick button", window_->findChild<QAbstractButton*>("pickSurfaceButton")->text(),
       "Surface"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
  }
  for (const char* label :
       {"Surface", "Shadow", "Shade", "Weight preset:", "Name:", "Pick from screen:"}) {
    EXPECT_TRUE(HasLabel(QString::fromUtf8(label))) << label;
  }
}

TEST_F(LanguageSwitchTest, JapaneseAgainRestoresEveryCaptionExactly) {
  const std::vector<std::string> japanese = Captions();
  Trigger("englishAction");
  ASSERT_NE(Captions(), japanese);

  Trigger("japaneseAction");

  EXPECT_EQ(Language::Chosen(), Choice::kJapanese);
  const std::vector<std::string> after = Captions();
  ASSERT_EQ(after.size(), japanese.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], japanese[i]);
  EXPECT_EQ(MenuTitle(0), QString::fromUtf8("パレット(&F)"));
  EXPECT_EQ(GroupTitle("paletteGroup"), QString::fromUtf8("パレット"));
}

TEST_F(LanguageSwitchTest, WhatTheUserEditsStaysAsItIs) {
  auto* name = window_->findChild<QLineEdit*>("colorSetNameEdit");
  name->setText(QStringLiteral("skin"));
  auto* presets = window_->findChild<WeightPresetBox*>("weightPresetBox");
  presets->setCurrentIndex(3);
  window_->history().EditTones(QString::fromUtf8("表面の輝度の変更"), [this] {
    window_->toneEditor().SetParameter(ToneParameter::kSurfaceY, 0.25f);
  });

  Trigger("englishAction");

  EXPECT_EQ(name->text(), QStringLiteral("skin"));
  EXPECT_EQ(presets->currentIndex(), 3);
  EXPECT_EQ(window_->toneEditor().params().surfaceY, 0.25f);
  EXPECT_EQ(window_->findChild<QAction*>("undoAction")->text(),
            QStringLiteral("&Undo: Change surface luminance"));
  EXPECT_EQ(window_->history().stack().undoText(), QString::fromUtf8("表面の輝度の変更"));
}

// A step made in Japanese is named in English after a switch and in Japanese again after the
// switch back, whichever command made it.
TEST_F(LanguageSwitchTest, StepsAreNamedInTheLanguageInEffect) {
  struct Case {
    const char* name;
    std::function<void(MainWindow&)> edit;
    const char* english;
    const char* japanese;
  };
  const Case cases[] = {
      {"paste",
       [this](MainWindow&) {
         QGuiApplication::clipboard()->setText(QStringLiteral("#3060C0"));
         Trigger("pasteSurfaceAction");
       },
       "&Undo: Paste surface color", "元に戻す(&U): 表面の色の貼り付け"},
      {"rename", [](MainWindow& w) { w.history().RenameColorSet(0, "skin"); },
       "&Undo: Rename color set", "元に戻す(&U): カラーセットの名前の変更"},
      {"duplicate", [](MainWindow& w) { w.history().DuplicateColorSet(0); },
       "&Undo: Duplicate color set", "元に戻す(&U): カラーセットの複製"},
  };
  Trigger("addColorSetAction");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.edit(*window_);
    ASSERT_TRUE(desktop_->errors.empty());

    Trigger("englishAction");
    EXPECT_EQ(window_->findChild<QAction*>("undoAction")->text(), QString::fromUtf8(c.english));
    Trigger("japaneseAction");
    EXPECT_EQ(window_->findChild<QAction*>("undoAction")->text(), QString::fromUtf8(c.japanese));
  }
}

TEST_F(LanguageSwitchTest, DialogsAskInTheChosenLanguage) {
  const struct {
    const char* name;
    const char* language;
    const char* title;
    const char* firstType;
  } cases[] = {
      {"english", "englishAction", "Save As", "Tintfolio palette (*.tfp)"},
      {"japanese", "japaneseAction", "名前を付けて保存", "Tintfolioパレット(*.tfp)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Trigger(c.language);
    Trigger("saveAsAction");
    ASSERT_FALSE(desktop_->saveDialogs.empty());
    EXPECT_EQ(desktop_->saveDialogs.back().title, QString::fromUtf8(c.title));
    EXPECT_EQ(desktop_->saveDialogs.back().fileTypes.value(0), QString::fromUtf8(c.firstType));
  }
}

// The save dialog names each type as the command line's English messages do; the import dialog
// has an English name for each of its types too, the same where both dialogs offer the type.
TEST_F(LanguageSwitchTest, EveryFileTypeHasItsEnglishName) {
  Trigger("englishAction");
  Trigger("saveAsAction");
  Trigger("importAction");
  ASSERT_EQ(desktop_->saveDialogs.size(), 1u);
  ASSERT_EQ(desktop_->openDialogs.size(), 1u);

  QStringList saveNames;
  for (const FileType& type : SaveFileTypes()) {
    saveNames << QString::fromUtf8(type.englishDialogName);
  }
  EXPECT_EQ(desktop_->saveDialogs[0].fileTypes, saveNames);

  // After the entry of all readable types.
  const QStringList importNames = desktop_->openDialogs[0].fileTypes.mid(1);
  ASSERT_EQ(importNames.size(), static_cast<qsizetype>(ImportTypes().size()));
  for (std::size_t i = 0; i < ImportTypes().size(); ++i) {
    const ImportType& type = ImportTypes()[i];
    const QString extension = QString::fromUtf8(type.extension);
    SCOPED_TRACE(extension.toStdString());
    const QString name = importNames[static_cast<qsizetype>(i)];
    EXPECT_NE(name, QString::fromUtf8(type.dialogName)) << "not translated";
    EXPECT_TRUE(std::ranges::all_of(name, [](QChar c) { return c.unicode() < 0x80; }))
        << name.toStdString();
    EXPECT_TRUE(name.endsWith(QStringLiteral(" (*") + extension + u')')) << name.toStdString();
    if (const FileType* saved = FileTypeOf("a" + std::string(type.extension))) {
      EXPECT_EQ(name, QString::fromUtf8(saved->englishDialogName));
    }
  }
}

// The core's messages follow the window, and with them the system's reason for a failure.
TEST_F(LanguageSwitchTest, ErrorMessagesFollowTheChosenLanguage) {
  const std::string missing = (settingsFolder_.path() / "none.tfp").string();
  const struct {
    const char* name;
    const char* language;
    std::string message;
  } cases[] = {
      {"english", "englishAction",
       "Cannot open the file " + missing + ": No such file or directory"},
      {"japanese", "japaneseAction",
       "ファイル " + missing + " は開けません。 " +
           JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Trigger(c.language);
    desktop_->openAnswers.push_back(Desktop::ChosenPath{QString::fromStdString(missing), 0});
    Trigger("openAction");
    ASSERT_FALSE(desktop_->errors.empty());
    EXPECT_EQ(desktop_->errors.back(), QString::fromStdString(c.message));
  }
}

// The send menu is made anew each time it opens, in the language in effect then; the status
// line tells in that language too.
TEST_F(LanguageSwitchTest, TheSendMenuSpeaksTheChosenLanguage) {
  const TempFolder home;
  const ScopedEnvironment environment({{"HOME", home.path().string()},
                                       {"XDG_CONFIG_HOME", (home / "config").string()},
                                       {"XDG_DATA_HOME", (home / "data").string()},
                                       {"PATH", (home / "bin").string()}});
  std::filesystem::create_directories(home / "data/krita/palettes");
  const std::filesystem::path palette = home / "skin.tfp";
  desktop_->saveAnswers.push_back(Desktop::ChosenPath{QString::fromStdString(palette), 0});
  Trigger("saveAsAction");
  Trigger("englishAction");

  auto* send = window_->findChild<QAction*>(QStringLiteral("sendMenuAction"));
  emit send->menu()->aboutToShow();
  Trigger("sendToKritaAction");

  EXPECT_EQ(window_->findChild<QAction*>(QStringLiteral("keepKritaUpToDateAction"))->text(),
            QStringLiteral("Keep Up to Date in Krita"));
  EXPECT_EQ(window_->findChild<QLabel*>(QStringLiteral("statusMessage"))->text(),
            QStringLiteral("Sent to Krita: %1. Krita reads palettes when it starts: restart it if "
                           "it is running")
                .arg(ShortenedPath(
                    QString::fromStdString((home / "data/krita/palettes/skin.kpl").string()))));
}

// A picture holds a pixel of the colour.
bool Holds(const QImage& picture, const QColor& color) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixelColor(x, y) == color) return true;
    }
  }
  return false;
}

// The page opened in one language and left open follows a change of language.
TEST_F(LanguageSwitchTest, HowItWorksExplainsInTheLanguageInEffect) {
  const struct {
    const char* language;
    const char* title;
    std::vector<const char*> sections;
    const char* keyLine;  // a key of the action table, with its command
  } cases[] = {
      {"japaneseAction",
       "使い方",
       {"3つの色調", "9つの数値", "重みプリセット", "配色スロット", "キー"},
       "Ins カラーセットの追加"},
      {"englishAction",
       "How It Works",
       {"The three tones", "The nine numbers", "Weight presets", "Scheme slots", "Keys"},
       "Ins Add color set"},
  };
  const DerivedTones example = DeriveTones(kDiagramExample);
  QImage pictureBefore;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Trigger(c.language);
    Trigger("howItWorksAction");

    const QList<HowItWorksDialog*> pages = window_->findChildren<HowItWorksDialog*>();
    ASSERT_EQ(pages.size(), 1);
    HowItWorksDialog& page = *pages.front();
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.windowTitle(), QString::fromUtf8(c.title));
    auto* text = page.findChild<QTextBrowser*>(QStringLiteral("howItWorksPage"));
    ASSERT_NE(text, nullptr);
    const QString shown = text->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char* section : c.sections) {
      EXPECT_TRUE(shown.contains(QString::fromUtf8(section))) << section;
    }
    EXPECT_TRUE(shown.contains(QString::fromUtf8(c.keyLine))) << shown.toStdString();
    EXPECT_TRUE(text->toHtml().contains(HowItWorksDialog::DiagramUrl().toString()));
    const QImage picture =
        text->document()
            ->resource(QTextDocument::ImageResource, HowItWorksDialog::DiagramUrl())
            .value<QImage>();
    ASSERT_FALSE(picture.isNull());
    for (const DerivedTone& tone : example) {
      EXPECT_TRUE(Holds(picture, ToQColor(ColorFromRgb(tone.color))));
    }
    EXPECT_NE(picture, pictureBefore) << "the picture's words follow the language";
    pictureBefore = picture;
  }
}

TEST_F(LanguageSwitchTest, AutomaticForgetsTheChoice) {
  Trigger("englishAction");
  Trigger("automaticLanguageAction");

  EXPECT_EQ(Language::Chosen(), Choice::kAutomatic);
  EXPECT_FALSE(QSettings().contains(QLatin1String(settings::kLanguage.key)));
}

}  // namespace
}  // namespace tintfolio
