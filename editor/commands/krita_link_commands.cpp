#include "editor/commands/krita_link_commands.h"

#include <QStringList>

#include "base/file_io.h"
#include "editor/model/edit_history.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/tone_controls.h"
#include "editor/platform/desktop.h"
#include "editor/shared/run_command.h"
#include "editor/widgets/color_swatch.h"
#include "live/krita_connection.h"
#include "live/krita_plugin.h"
#include "send/send_environment.h"

namespace tintfolio {
namespace {

// Each tone's step name, in the source language as every step name is.
constexpr const char* kTakeSteps[] = {
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "Krita の色を表面に"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "Krita の色を影に"),
    QT_TRANSLATE_NOOP("tintfolio::EditHistory", "Krita の色を陰に")};

// Makes the change in every installation of Krita; the plug-in's folders, for the note.
QString ChangeEveryKrita(void (*change)(const KritaInstallation&)) {
  QStringList folders;
  for (const KritaInstallation& krita : KritaInstallations(ProcessSendEnvironment())) {
    change(krita);
    folders.append(QString::fromStdString(FullPath(krita.pluginFolder)));
  }
  return folders.join(QStringLiteral(", "));
}

}  // namespace

KritaLinkCommands::KritaLinkCommands(ToneEditor& editor, EditHistory& history,
                                     ToneControls& controls, Desktop& desktop, QWidget* owner)
    : editor_(editor), history_(history), desktop_(desktop), owner_(owner) {
  OfferOnSwatches(controls);
}

void KritaLinkCommands::TakeKritaColor(ToneIndex tone) {
  const TColor color = KritaForegroundColor(KritaSocketPath());
  history_.EditTonesApart(QString::fromUtf8(kTakeSteps[tone]),
                          [this, tone, color] { editor_.MatchTone(tone, color); });
}

void KritaLinkCommands::UseInKrita(ToneIndex tone) {
  SetKritaForegroundColor(KritaSocketPath(), editor_.tones().colors[tone]);
}

void KritaLinkCommands::InstallPlugin() {
  desktop_.ShowNote(
      owner_,
      tr("Tintfolio のプラグインを %1 に入れました。").arg(ChangeEveryKrita(InstallKritaPlugin)) +
          QString::fromStdString(KritaRestartMessage()));
}

void KritaLinkCommands::RemovePlugin() {
  desktop_.ShowNote(
      owner_,
      tr("Tintfolio のプラグインを %1 から外しました。").arg(ChangeEveryKrita(RemoveKritaPlugin)) +
          QString::fromStdString(KritaRemovedMessage()));
}

void KritaLinkCommands::OfferOnSwatches(ToneControls& controls) {
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    ColorSwatch* swatch = controls.colorSwatch(tone);
    swatch->OfferKritaColor();
    QObject::connect(swatch, &ColorSwatch::kritaColorAsked, swatch, [this, tone] {
      RunReportingErrors(desktop_, owner_, [this, tone] { TakeKritaColor(tone); });
    });
    QObject::connect(swatch, &ColorSwatch::useInKritaAsked, swatch, [this, tone] {
      RunReportingErrors(desktop_, owner_, [this, tone] { UseInKrita(tone); });
    });
  }
}

}  // namespace tintfolio
