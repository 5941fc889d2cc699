#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "picture/character_picture.h"

class QLabel;
class QToolButton;

namespace tintfolio {

class CharacterView;
class Desktop;
class EditHistory;
class PaletteDocument;
class PalettePanel;
class PreviewPanel;
class ToneEditor;

// The preview's second mode, in a window of its own beside the editor that can be made as large
// as the screen: the user's character (flats, shading, line art) with every part painted in its
// colour set's tones, as the preview paints them (thresholds, edges, value view, colour vision).
// The parts of the colour set selected in the palette list follow the tone editor as it changes,
// a drag included, and only they are composed again. A click on a part selects it and outlines
// it; choosing a colour set in the list then gives the part that set, as one step of the history.
class CharacterWindow : public QWidget {
  Q_OBJECT

 public:
  CharacterWindow(ToneEditor& editor, PaletteDocument& document, EditHistory& history,
                  PreviewPanel& preview, const PalettePanel& palette, Desktop& desktop,
                  QWidget* owner);

  // Asks for the flats picture, then for the shading picture and the line art (either may be
  // cancelled), and shows the character.
  void Open();
  // Shows the character of these files; empty paths for no shading or no line art. Raises what
  // ReadCharacterPictures and FindCharacterParts raise, and leaves the window as it was then.
  void OpenFiles(const QString& flats, const QString& shading, const QString& lineArt);
  // Writes the picture as shown as PNG.
  void SaveCharacterPicture();
  // The user chose the colour set at `row` in the palette list: the selected part takes it.
  void ChooseSetFor(int row);

  const QImage& picture() const;
  // The selected part's index, or -1 for none.
  int selectedPart() const { return selectedPart_; }

 private:
  void BuildLayout();
  void Prepare();
  void ComposeAll();
  void ComposeCurrentSet();
  void SelectPartAt(QPoint pixel);
  void ShowSelection();
  std::array<TColor, 3> EditorTones() const;
  void Run(const std::function<void()>& command);

  ToneEditor& editor_;
  PaletteDocument& document_;
  EditHistory& history_;
  PreviewPanel& preview_;
  const PalettePanel& palette_;
  Desktop& desktop_;
  CharacterView* view_;
  QLabel* partLabel_;
  QToolButton* fitButton_;
  QToolButton* actualSizeButton_;
  std::array<QString, 3> paths_;  // flats, shading, line art
  CharacterPictures pictures_;
  std::unique_ptr<CharacterComposer> composer_;
  CharacterOptions options_;
  std::vector<std::size_t> setOfPart_;
  int selectedPart_ = -1;
};

}  // namespace tintfolio
