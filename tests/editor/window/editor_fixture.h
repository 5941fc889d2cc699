#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

#include "editor/main_window.h"
#include "editor/platform/scripted_desktop.h"
#include "tests/editor/pixel.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

class QLabel;

namespace tintfolio {

class ColorSwatch;

// A shown editor window on the offscreen platform with a scripted desktop.
class EditorTest : public testing::Test {
 public:
  EditorTest();
  ~EditorTest() override;

  // Lets the window handle pending events, paints included.
  void ProcessEvents();
  // Shows a new window over the settings the last one left, as the next start does.
  void StartAnew();

  // The window's widget or action of that name. A missing one raises, which fails the test.
  template <typename T>
  T* Find(const char* name) const {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::runtime_error(std::string("the window has no ") + name);
    return found;
  }

  // Triggers the window's action of that name, as its menu item or shortcut does.
  void Trigger(const char* actionName);

  // The swatches of a tone's colour and of the grey of its luminance.
  ColorSwatch* ColorSwatchOf(ToneIndex tone) const;
  ColorSwatch* GreySwatchOf(ToneIndex tone) const;
  TColor ShownColor(ToneIndex tone) const;
  TColor ShownGrey(ToneIndex tone) const;

  // What the status bar answered last, and whether all of it shows: every line of it within its
  // label, and nothing else of the bar over it.
  QString StatusText() const;
  bool StatusShowsWhole() const;

  // The label beside a slider that shows its value.
  QLabel* ValueLabelOf(const char* sliderName) const;

  ToneEditor& editor() { return window->toneEditor(); }
  PaletteDocument& document() { return window->document(); }

  ScriptedDesktop* desktop = nullptr;  // owned by the window
  std::unique_ptr<MainWindow> window;

 private:
  // Every save looks up the palettes kept up to date in painting programs, in a record under
  // the XDG folders: these are the test's own, never the user's. Qt's test mode does not read
  // these variables, so its own files stay where they were.
  TempFolder xdgFolders_;
  ScopedEnvironment xdgEnvironment_;
};

}  // namespace tintfolio
