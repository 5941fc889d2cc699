/*
 * Loads a reference picture into a panel, takes clicked colours into the palette's tones and turns
 * the picture's main colours into new colour sets. Open() asks for a path and hands it to
 * OpenFile(), which RestoreAtStart() also uses, so both read and show a picture the same way. The
 * panel holds the picture and its path; the commands ask it for them instead of keeping copies.
 * Its change signal drives which actions are enabled, and Extract() passes its result to the edit
 * history as one import. KeepOnClose() writes the settings that RestoreAtStart() reads.
 */
#include "editor/commands/reference_picture_commands.h"

#include <QAction>
#include <QMainWindow>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "editor/commands/picked_color.h"
#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/reference_panel.h"
#include "editor/platform/desktop.h"
#include "editor/platform/settings.h"
#include "editor/shared/dialog_files.h"
#include "editor/shared/run_command.h"
#include "editor/widgets/reference_picture_view.h"
#include "editor/widgets/status_message.h"
#include "palette/color_set_line.h"
#include "picture/extract_colors.h"
#include "picture/picture_reader.h"

namespace tintfolio {
namespace {

// Compares the stored number with the known areas instead of casting it, so a setting that matches
// none of them becomes one pixel and not an invalid enum value.
PickArea PickAreaFrom(int side) {
  for (const PickArea area :
       {PickArea::kOnePixel, PickArea::kThreeByThree, PickArea::kFiveByFive}) {
    if (static_cast<int>(area) == side) return area;
  }
  return PickArea::kOnePixel;
}

}  // namespace

ReferencePictureCommands::ReferencePictureCommands(ToneEditor& editor, EditHistory& history,
                                                   ReferencePanel& panel, Desktop& desktop,
                                                   StatusMessage& status, QMainWindow& window)
    : editor_(editor),
      history_(history),
      panel_(panel),
      desktop_(desktop),
      status_(status),
      window_(window) {
  QObject::connect(&panel_, &ReferencePanel::pictureChanged, &panel_, [this] { EnableActions(); });
  // Both connections use the panel as context while the lambdas hold `this`, so this object must
  // live as long as the panel can emit. Taking the colour is wrapped in RunReportingErrors because
  // Qt does not support exceptions leaving a slot.
  QObject::connect(&panel_, &ReferencePanel::colorPicked, &panel_,
                   [this](PickTarget target, TColor color) {
                     RunReportingErrors(desktop_, &window_, [this, target, color] {
                       TakePickedColor(editor_, history_, target, color);
                       status_.Show(PickedAnswer(target, PickSource::kReferencePicture, color));
                     });
                   });
}

QStringList ReferencePictureCommands::DialogFileTypes() {
  return {tr("画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)"),
          tr("すべてのファイル (*)")};
}

// The folder is remembered before the file is read, so it is kept even when OpenFile() then
// throws.
void ReferencePictureCommands::Open() {
  const std::optional<Desktop::ChosenPath> chosen =
      desktop_.AskOpenFileName(&window_, tr("参照画像を開く"), DialogFileTypes(),
                               DialogStartFolder(FileDialog::kPicture, QString()));
  if (!chosen) return;
  RememberDialogFolderOf(FileDialog::kPicture, chosen->path);
  OpenFile(chosen->path);
}

void ReferencePictureCommands::OpenFile(const QString& path) {
  // Reading comes first: when it throws, the panel has not been touched and keeps its picture.
  const QImage picture = ReadPicture(LocalPath(path));
  panel_.ShowPicture(picture, path);
  panel_.show();
  panel_.raise();
}

void ReferencePictureCommands::Close() {
  panel_.Clear();
  panel_.hide();
}

void ReferencePictureCommands::Extract(int selectedRow) {
  if (!panel_.hasPicture()) return;
  const std::optional<int> count = desktop_.AskNumber(
      &window_, tr("この画像から色を取り出す"),
      tr("取り出す色の数 (%1〜%2):").arg(kFewestExtractedColors).arg(kMostExtractedColors),
      kDefaultExtractedColors, kFewestExtractedColors, kMostExtractedColors);
  if (!count) return;
  // The bounds are checked here as well as being given to the dialog, so the extraction never
  // depends on the dialog keeping to them. Both ends are allowed.
  if (*count < kFewestExtractedColors || *count > kMostExtractedColors) {
    throw Error(tr("取り出す色の数は %1 から %2 までです。")
                    .arg(kFewestExtractedColors)
                    .arg(kMostExtractedColors)
                    .toStdString());
  }
  // The sets are formatted as palette lines before the history is touched, so an empty result
  // raises an error without leaving an undo step.
  std::vector<std::string> lines;
  for (const ColorSet& set :
       ExtractedColorSets(panel_.picture(), *count, editor_.params(), editor_.lightness())) {
    lines.push_back(FormatColorSet(set));
  }
  if (lines.empty()) {
    throw Error(tr("画像 \"%1\" から取り出せる色がありません: すべての画素が完全に透明です。")
                    .arg(panel_.path())
                    .toStdString());
  }
  // Counted before the lines are moved into the history, as the vector cannot be relied on
  // afterwards.
  const auto found = static_cast<int>(lines.size());
  history_.ImportColorSets(std::move(lines), selectedRow);
  status_.Show(tr("画像 %1 から %2 色を取り出し、カラーセットとして追加しました")
                   .arg(ShortenedPath(panel_.path()))
                   .arg(found));
  // Fewer colours than asked for is still a success: with 8 asked for and 3 found, 3 sets are
  // added and the note names both numbers.
  if (found < *count) {
    desktop_.ShowNote(
        &window_, tr("画像 \"%1\" から取り出せた色は %2 色で、指定の %3 色より少なくなりました。")
                      .arg(panel_.path())
                      .arg(found)
                      .arg(*count));
  }
}

void ReferencePictureCommands::UseActions(QAction* close, QAction* extract) {
  close_ = close;
  extract_ = extract;
  EnableActions();
}

// The actions are null until UseActions() is called, and the panel may report a change before
// that.
void ReferencePictureCommands::EnableActions() {
  for (QAction* action : {close_, extract_}) {
    if (action != nullptr) action->setEnabled(panel_.hasPicture());
  }
}

void ReferencePictureCommands::RestoreAtStart() {
  // The window layout is restored first because it can change which docks are visible; the hide()
  // or show() that follows then decides for the panel.
  window_.restoreState(Read(settings::kReferenceDocks));
  panel_.SetPickArea(PickAreaFrom(Read(settings::kReferencePickArea)));
  const QString path = Read(settings::kReferencePath);
  if (path.isEmpty()) return panel_.hide();
  try {
    OpenFile(path);
  } catch (const Error&) {
    return Close();
  }
  // The stored zoom and centre belong to the stored picture, so they are applied only after it has
  // loaded.
  panel_.view().SetViewState({Read(settings::kReferenceZoom), Read(settings::kReferenceCenter),
                              Read(settings::kReferenceFitted)});
}

void ReferencePictureCommands::KeepOnClose() {
  const PictureViewState view = panel_.view().viewState();
  Write(settings::kReferencePath, panel_.path());
  Write(settings::kReferenceZoom, view.zoom);
  Write(settings::kReferenceCenter, view.center);
  Write(settings::kReferenceFitted, view.fitted);
  Write(settings::kReferencePickArea, static_cast<int>(panel_.pickArea()));
  Write(settings::kReferenceDocks, window_.saveState());
}

}  // namespace tintfolio
