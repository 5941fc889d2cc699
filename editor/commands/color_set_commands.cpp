#include "editor/commands/color_set_commands.h"

#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/palette_panel.h"
#include "editor/shared/tone_clipboard.h"
#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/palette_list_view.h"
#include "editor/widgets/status_message.h"
#include "palette/color_set_line.h"

namespace tintfolio {
ColorSetCommands::ColorSetCommands(ToneEditor& editor, PaletteDocument& document,
                                   EditHistory& history, PalettePanel& panel, StatusMessage& status)
    : editor_(editor), document_(document), history_(history), panel_(panel), status_(status) {}

void ColorSetCommands::Add() {
  const ToneColors& tones = editor_.tones();
  const ColorSetNameEdit& name = *panel_.nameEdit();
  const ColorSet set{tones.colors[kSurface], tones.colors[kShadow], tones.colors[kShade],
                     editor_.params(),       name.nameBytes(),      editor_.lightness()};
  history_.AddColorSet(FormatColorSet(set), panel_.selectedRow());
  const QString replaced = CharacterList(UnstorableCharacters(name.text()));
  if (replaced.isEmpty()) return;
  status_.Show(tr("パレットファイルに保存できない文字を「%1」に置き換えました: %2")
                   .arg(QString::fromLatin1(kUnstorableReplacement), replaced));
}

void ColorSetCommands::Delete() {
  const int row = panel_.selectedRow();
  if (row < 0) return;
  history_.DeleteColorSet(row, [this](int next) { Recall(next); });
}

void ColorSetCommands::MoveUp() {
  const int row = panel_.selectedRow();
  if (row <= 0) return;
  history_.MoveColorSet(row, row - 1);
}

void ColorSetCommands::MoveDown() {
  const int row = panel_.selectedRow();
  if (row < 0 || row >= document_.count() - 1) return;
  history_.MoveColorSet(row, row + 1);
}

void ColorSetCommands::Duplicate() {
  const int row = panel_.selectedRow();
  if (row >= 0) history_.DuplicateColorSet(row);
}

// The line is read whole before anything changes.
void ColorSetCommands::Recall(int row) {
  const ColorSet set = ParseListLine(document_.line(row), static_cast<std::size_t>(row));
  history_.EditTones(
      QString::fromUtf8(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "カラーセットの呼び出し")),
      [this, &set] { editor_.SetColorSet(set.params, set.lightness); });
  panel_.nameEdit()->SetNameBytes(set.name);
}

bool ColorSetCommands::CopySelectedSet() {
  const int row = panel_.selectedRow();
  if (!panel_.list()->hasFocus() || row < 0) return false;
  const ColorSet set = ParseListLine(document_.line(row), static_cast<std::size_t>(row));
  CopyTonesToClipboard({set.surfaceColor, set.shadowColor, set.shadeColor});
  return true;
}

}  // namespace tintfolio
