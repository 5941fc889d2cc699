#include "editor/commands/reference_picture_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QSettings>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "editor/dialog_files.h"
#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/reference_panel.h"
#include "editor/platform/desktop.h"
#include "editor/run_command.h"
#include "editor/widgets/reference_picture_view.h"
#include "editor/widgets/status_message.h"
#include "palette/color_set_line.h"
#include "picture/extract_colors.h"
#include "picture/picture_reader.h"

namespace tintfolio {
namespace {

constexpr const char* kPathKey = "referencePicture/path";
constexpr const char* kZoomKey = "referencePicture/zoom";
constexpr const char* kCenterKey = "referencePicture/center";
constexpr const char* kFittedKey = "referencePicture/fitted";
constexpr const char* kPickAreaKey = "referencePicture/pickArea";
constexpr const char* kDocksKey = "referencePicture/docks";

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

void ReferencePictureCommands::Open() {
  const std::optional<Desktop::ChosenPath> chosen =
      desktop_.AskOpenFileName(&window_, tr("参照画像を開く"), DialogFileTypes(),
                               DialogStartFolder(FileDialog::kPicture, QString()));
  if (!chosen) return;
  RememberDialogFolderOf(FileDialog::kPicture, chosen->path);
  OpenFile(chosen->path);
}

void ReferencePictureCommands::OpenFile(const QString& path) {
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
  if (*count < kFewestExtractedColors || *count > kMostExtractedColors) {
    throw Error(tr("取り出す色の数は %1 から %2 までです。")
                    .arg(kFewestExtractedColors)
                    .arg(kMostExtractedColors)
                    .toStdString());
  }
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
  const auto found = static_cast<int>(lines.size());
  history_.ImportColorSets(std::move(lines), selectedRow);
  status_.Show(tr("画像 %1 から %2 色を取り出し、カラーセットとして追加しました")
                   .arg(ShortenedPath(panel_.path()))
                   .arg(found));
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

void ReferencePictureCommands::EnableActions() {
  for (QAction* action : {close_, extract_}) {
    if (action != nullptr) action->setEnabled(panel_.hasPicture());
  }
}

void ReferencePictureCommands::RestoreAtStart() {
  const QSettings settings;
  window_.restoreState(settings.value(kDocksKey).toByteArray());
  panel_.SetPickArea(PickAreaFrom(settings.value(kPickAreaKey).toInt()));
  const QString path = settings.value(kPathKey).toString();
  if (path.isEmpty()) return panel_.hide();
  try {
    OpenFile(path);
  } catch (const Error&) {
    return Close();
  }
  panel_.view().SetViewState({settings.value(kZoomKey).toDouble(),
                              settings.value(kCenterKey).toPointF(),
                              settings.value(kFittedKey, true).toBool()});
}

void ReferencePictureCommands::KeepOnClose() {
  QSettings settings;
  const PictureViewState view = panel_.view().viewState();
  settings.setValue(kPathKey, panel_.path());
  settings.setValue(kZoomKey, view.zoom);
  settings.setValue(kCenterKey, view.center);
  settings.setValue(kFittedKey, view.fitted);
  settings.setValue(kPickAreaKey, static_cast<int>(panel_.pickArea()));
  settings.setValue(kDocksKey, window_.saveState());
}

}  // namespace tintfolio
