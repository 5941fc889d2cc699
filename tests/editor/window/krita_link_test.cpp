/*
 * Drives the editor window's Krita commands against a scripted plug-in and checks the requests
 * sent, the editor state, the undo stack and the messages shown. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder, and a FakeKritaPlugin built on that folder gives a fixed
 * reply and records what it was asked. Menu commands go through Trigger, swatch menus through the
 * signals they emit. The install tests swap the home folders and PATH as well, so they work on
 * files under the same temporary folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "color/color_text.h"
#include "color/nearest_tone.h"
#include "editor/widgets/color_swatch.h"
#include "tests/editor/window/editor_fixture.h"
#include "tests/support/fake_krita_plugin.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The same colour as the scripted reply "#C8324B", so the expected tone can be worked out without
// parsing that reply.
constexpr TColor kCrimson = MakeColor(0xC8, 0x32, 0x4B);
const ToneParams kBefore{.surfaceY = 0.8f, .shadowYRatio = 0.5f, .surfaceHue = 300};

// The window with a runtime folder of the test's own, where a fake plug-in stands for Krita.
class KritaLinkTest : public EditorTest {
 protected:
  // runtime_ reads folder_, so folder_ has to be declared first: members are built in the order of
  // their declaration, whatever the initializer list says.
  KritaLinkTest() : runtime_({{"XDG_RUNTIME_DIR", folder_.path().string()}}) {
    editor().SetParams(kBefore);
    // The tests count steps from zero, so whatever the set-up left on the stack has to go.
    window->history().stack().clear();
  }

  ColorSwatch* Swatch(ToneIndex tone) const {
    // Indexed by the tone itself, so the names have to stand in the order of the ToneIndex values.
    const char* const names[] = {"surfaceSwatch", "shadowSwatch", "shadeSwatch"};
    return Find<ColorSwatch>(names[tone]);
  }

  TempFolder folder_;
  ScopedEnvironment runtime_;
};

TEST_F(KritaLinkTest, TakingKritasColorSetsTheToneToTheNearestAsOneStep) {
  struct Case {
    const char* name;
    ToneIndex tone;
    bool fromSwatchMenu;
    const char* step;
  };
  const Case cases[] = {
      {"the action takes it as the surface", kSurface, false, "Krita の色を表面に"},
      {"the shadow swatch's menu", kShadow, true, "Krita の色を影に"},
      {"the shade swatch's menu", kShade, true, "Krita の色を陰に"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeKritaPlugin krita(folder_.path(), "ok\n#C8324B\n");
    editor().SetParams(kBefore);
    window->history().stack().clear();
    const ToneEditorState before = editor().state();
    // Worked out from the same parameters the command starts from. The tones may not reach crimson
    // exactly, so the result is compared with the nearest colour and not with kCrimson.
    const NearestTone nearest = FindNearestTone(kBefore, c.tone, kCrimson);

    if (c.fromSwatchMenu) {
      Q_EMIT Swatch(c.tone)->kritaColorAsked();
    } else {
      Trigger("takeKritaColorAction");
    }

    EXPECT_THAT(krita.Requests(), ElementsAre("get-color"));
    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_EQ(editor().params(), nearest.params);
    EXPECT_EQ(ShownColor(c.tone), nearest.reached);
    ASSERT_EQ(window->history().stack().count(), 1);
    EXPECT_EQ(window->history().stack().undoText(), QString::fromUtf8(c.step));
    Trigger("undoAction");
    EXPECT_TRUE(SameState(editor().state(), before));
  }
}

TEST_F(KritaLinkTest, UsingAToneInKritaSetsKritasForegroundColor) {
  {
    // The block ends this plug-in before the next one is built on the same folder, so each sees
    // its own request only.
    FakeKritaPlugin krita(folder_.path(), "ok\n");
    Trigger("useInKritaAction");
    EXPECT_THAT(krita.Requests(),
                ElementsAre("set-color " + HexColorText(editor().tones().colors[kSurface])));
  }
  FakeKritaPlugin krita(folder_.path(), "ok\n");
  Q_EMIT Swatch(kShade)->useInKritaAsked();
  EXPECT_THAT(krita.Requests(),
              ElementsAre("set-color " + HexColorText(editor().tones().colors[kShade])));
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(KritaLinkTest, WithoutKritaTheErrorBoxSaysSoAndNothingChanges) {
  // No FakeKritaPlugin is built here, so nobody answers in the runtime folder.
  const ToneEditorState before = editor().state();
  for (const char* action : {"takeKritaColorAction", "useInKritaAction"}) {
    SCOPED_TRACE(action);
    desktop->errors.clear();
    Trigger(action);
    ASSERT_EQ(desktop->errors.size(), 1u);
    EXPECT_THAT(desktop->errors[0].toStdString(),
                HasSubstr("Krita が起動していないか、Tintfolio のプラグインが動いていません"));
  }
  EXPECT_TRUE(SameState(editor().state(), before));
  EXPECT_EQ(window->history().stack().count(), 0);
}

// Krita installed and started once, in a home of the test's own.
TEST_F(KritaLinkTest, ThePluginIsInstalledAndRemovedFromTheMenuWithANoteSayingWhere) {
  std::filesystem::create_directories(folder_ / "bin");
  std::filesystem::create_directories(folder_ / "data/krita");
  std::filesystem::create_directories(folder_ / "config");
  WriteFileForTest(folder_ / "bin/krita", "");
  // PATH holds nothing but the folder with the empty krita file, so a Krita on the machine that
  // runs the test has no part in the result.
  const ScopedEnvironment home({{"HOME", (folder_ / "home").string()},
                                {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                                {"XDG_DATA_HOME", (folder_ / "data").string()},
                                {"PATH", (folder_ / "bin").string()}});
  const std::filesystem::path serviceFile = folder_ / "data/krita/pykrita/tintfolio_live.desktop";

  Trigger("installKritaPluginAction");

  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_TRUE(std::filesystem::exists(serviceFile));
  ASSERT_EQ(desktop->notes.size(), 1u);
  EXPECT_THAT(desktop->notes[0].toStdString(),
              testing::AllOf(HasSubstr((folder_ / "data/krita/pykrita").string()),
                             HasSubstr("Krita を一度再起動すると")));

  Trigger("removeKritaPluginAction");

  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_FALSE(std::filesystem::exists(serviceFile));
  ASSERT_EQ(desktop->notes.size(), 2u);
  EXPECT_THAT(desktop->notes[1].toStdString(), HasSubstr("から外しました"));
}

TEST_F(KritaLinkTest, InstallingWithoutKritaSaysItIsNotFound) {
  // PATH names a folder that was never created, so no krita is found there, whatever the machine
  // has installed.
  const ScopedEnvironment home({{"HOME", (folder_ / "home").string()},
                                {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                                {"XDG_DATA_HOME", (folder_ / "data").string()},
                                {"PATH", (folder_ / "bin").string()}});
  Trigger("installKritaPluginAction");
  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_THAT(desktop->errors[0].toStdString(), HasSubstr("krita が見つかりません"));
  EXPECT_TRUE(desktop->notes.empty());
}

}  // namespace
}  // namespace tintfolio
