#pragma once

#include <QCoreApplication>
#include <QString>

#include "color/tones.h"

class QWidget;

namespace tintfolio {

class Desktop;
class EditHistory;
class ToneControls;
class ToneEditor;

// Tintfolio's plug-in in Krita: installing and removing it, and through it the foreground colour
// of a running Krita: "Take Krita's Color" sets a tone to the nearest the search grid holds, as a
// typed colour does, as one step of the history; "Use in Krita" makes a tone Krita's foreground
// colour. The window's actions work on the surface, each tone swatch's menu on its tone. Krita
// answers within a short time or the command fails; without Krita or the plug-in it fails at once,
// and the error box says why and what to do.
class KritaLinkCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::KritaLinkCommands)

 public:
  KritaLinkCommands(ToneEditor& editor, EditHistory& history, ToneControls& controls,
                    Desktop& desktop, QWidget* owner);

  // Raise Error when Krita cannot be reached or refuses.
  void TakeKritaColor(ToneIndex tone);
  void UseInKrita(ToneIndex tone);
  // Into or out of every installation of Krita; a note says where and what follows. Raise Error
  // when Krita is not found or a folder cannot be written.
  void InstallPlugin();
  void RemovePlugin();

 private:
  void OfferOnSwatches(ToneControls& controls);

  ToneEditor& editor_;
  EditHistory& history_;
  Desktop& desktop_;
  QWidget* owner_;
};

}  // namespace tintfolio
