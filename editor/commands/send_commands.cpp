#include "editor/commands/send_commands.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "editor/commands/palette_file_commands.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/platform/desktop.h"
#include "editor/shared/dialog_files.h"
#include "editor/shared/run_command.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/status_message.h"
#include "send/send_environment.h"

namespace tintfolio {
namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString PathText(const std::filesystem::path& path) {
  return QFile::decodeName(FullPath(path).c_str());
}

QString ShortPathText(const std::filesystem::path& path) { return ShortenedPath(PathText(path)); }

// "krita" → "sendToKritaAction": the names tests find the menu items by.
QString ItemName(const char* prefix, std::string_view program, const char* suffix) {
  QString name = Text(program);
  name[0] = name[0].toUpper();
  return QLatin1String(prefix) + name + QLatin1String(suffix);
}

PaintingProgram FoundProgram(const SendEnvironment& environment, const std::string& name) {
  const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
  const PaintingProgram* program = ProgramNamed(programs, name);
  if (program == nullptr) throw Error(ProgramNotFoundMessage(name));
  return *program;
}

// How people name the program of that name; one no longer found by the name it has here.
QString TitleOf(std::span<const PaintingProgram> programs, const std::string& name) {
  const PaintingProgram* program = ProgramNamed(programs, name);
  return Text(program == nullptr ? std::string_view(name) : program->title);
}

QString TitlesOf(const SendEnvironment& environment, const std::vector<std::string>& names) {
  const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
  QStringList titles;
  for (const std::string& name : names) titles << TitleOf(programs, name);
  return titles.join(QStringLiteral(", "));
}

// Why nothing was sent to a program, named by its title where the message cannot name it: a
// program no longer found is named in the message already.
QString FailureOf(std::span<const PaintingProgram> programs, const SendResult& result) {
  const PaintingProgram* program = ProgramNamed(programs, result.program);
  if (program == nullptr) return Text(result.failure);
  return Text(program->title) + QStringLiteral(": ") + Text(result.failure);
}

// Without a home there is no record, so no palette can be kept up to date anywhere: a save
// then has nothing to send and nothing to say.
std::optional<SendEnvironment> KnownEnvironment() {
  try {
    return ProcessSendEnvironment();
  } catch (const Error&) {
    return std::nullopt;
  }
}

bool SameFile(const QString& one, const QString& other) {
  return QFileInfo(one).absoluteFilePath() == QFileInfo(other).absoluteFilePath();
}

bool AnyWritten(const SendResult& result) {
  return std::ranges::any_of(
      result.files, [](const SentFile& file) { return file.outcome == SendOutcome::kWritten; });
}

}  // namespace

SendCommands::SendCommands(PaletteDocument& document, ToneEditor& editor,
                           PaletteFileCommands& files, Desktop& desktop, QWidget* owner)
    : document_(document), editor_(editor), files_(files), desktop_(desktop), owner_(owner) {
  files_.AfterSave(
      [this](const QString& previous, const QString& saved) { ResendAfterSave(previous, saved); });
}

void SendCommands::UseMenu(QMenu& paletteMenu, QAction* before, StatusMessage& status) {
  auto* menu = new QMenu(&paletteMenu);
  CaptionedMenu(menu, QT_TRANSLATE_NOOP("tintfolio::MainWindow", "送る(&T)"));
  Named(menu->menuAction(), "sendMenuAction");
  paletteMenu.insertMenu(before, menu);
  QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { FillMenu(*menu); });
  status_ = &status;
}

// A damaged record or a missing HOME still leaves the menu something to say.
void SendCommands::FillMenu(QMenu& menu) {
  menu.clear();
  try {
    const SendEnvironment environment = ProcessSendEnvironment();
    const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
    const std::vector<std::string> linked =
        document_.fileName().isEmpty()
            ? std::vector<std::string>()
            : LinkedPrograms(environment, LocalPath(document_.fileName()));
    for (const PaintingProgram& program : programs) {
      if (!menu.isEmpty()) menu.addSeparator();
      AddProgramItems(menu, program, std::ranges::find(linked, program.name) != linked.end());
    }
    if (programs.empty()) menu.addAction(tr("ペイントソフトが見つかりません"))->setEnabled(false);
  } catch (const Error& error) {
    menu.addAction(Text(error.what()))->setEnabled(false);
  }
}

void SendCommands::AddProgramItems(QMenu& menu, const PaintingProgram& program, bool linked) {
  const std::string name(program.name);
  QAction* send = menu.addAction(Text(program.title));
  send->setObjectName(ItemName("sendTo", program.name, "Action"));
  QObject::connect(send, &QAction::triggered, &menu, [this, name] {
    RunReportingErrors(desktop_, owner_, [this, &name] { SendTo(name); });
  });
  QAction* keep = menu.addAction(tr("%1 で常に最新に保つ").arg(Text(program.title)));
  keep->setObjectName(ItemName("keep", program.name, "UpToDateAction"));
  keep->setCheckable(true);
  keep->setChecked(linked);
  QObject::connect(keep, &QAction::triggered, &menu, [this, name](bool checked) {
    RunReportingErrors(desktop_, owner_, [this, &name, checked] { KeepUpToDate(name, checked); });
  });
}

void SendCommands::SendTo(const std::string& program) {
  if (!SaveFirst()) return;
  const SendEnvironment environment = ProcessSendEnvironment();
  const PaintingProgram found = FoundProgram(environment, program);
  ReportSent(found, SendAsking(environment, found));
}

void SendCommands::KeepUpToDate(const std::string& program, bool keep) {
  if (!keep) {
    if (document_.fileName().isEmpty()) return;
    const SendEnvironment environment = ProcessSendEnvironment();
    SetLinked(environment, LocalPath(document_.fileName()), program, false);
    return ShowStatus(tr("%1 ではもう最新に保ちません").arg(TitlesOf(environment, {program})));
  }
  if (!SaveFirst()) return;
  const SendEnvironment environment = ProcessSendEnvironment();
  const PaintingProgram found = FoundProgram(environment, program);
  const SendResult result = SendAsking(environment, found);
  if (AnyWritten(result)) SetLinked(environment, LocalPath(document_.fileName()), program, true);
  ReportSent(found, result);
}

// What is sent is the palette file, so one never saved, or changed since, is saved first.
bool SendCommands::SaveFirst() {
  if (!document_.fileName().isEmpty() && !document_.modified()) return true;
  files_.Save();
  return !document_.fileName().isEmpty() && !document_.modified();
}

SendResult SendCommands::SendAsking(const SendEnvironment& environment,
                                    const PaintingProgram& program) {
  const std::filesystem::path palettePath = LocalPath(document_.fileName());
  const PaletteFile palette = document_.ToFile(editor_.background(), editor_.schemeSlots());
  SendResult result = SendPalette(environment, program, palettePath, palette, Overwrite::kOnlyOurs);
  if (!AskToReplace(result)) return result;
  SendResult replaced = SendPalette(environment, program, palettePath, palette, Overwrite::kAlways);
  replaced.notes = std::move(result.notes);
  return replaced;
}

bool SendCommands::AskToReplace(const SendResult& result) {
  QStringList files;
  for (const SentFile& file : result.files) {
    if (file.outcome == SendOutcome::kLeftAlone) files << PathText(file.path);
  }
  if (files.isEmpty()) return false;
  const QString question =
      tr("次のファイルは Tintfolio がこのパレットから書いたものではありません。"
         "置き換えますか？\n%1")
          .arg(files.join(u'\n'));
  return desktop_.AskYesNoCancel(owner_, question, tr("送る")) == Desktop::Answer::kYes;
}

// The status bar says where the palette went and what the program needs to show it; a file
// that could not be written is an error when the program got no copy at all, and a note when it
// got one (a program installed twice, one of them never started).
void SendCommands::ReportSent(const PaintingProgram& program, const SendResult& result) {
  ShowRecordNotes(result);
  QStringList written;
  QStringList leftAlone;
  QStringList failed;
  for (const SentFile& file : result.files) {
    if (file.outcome == SendOutcome::kWritten) written << ShortPathText(file.path);
    if (file.outcome == SendOutcome::kLeftAlone) leftAlone << Text(file.message);
    if (file.outcome == SendOutcome::kFailed) failed << Text(file.message);
  }
  const QString title = Text(program.title);
  if (!written.isEmpty()) {
    ShowStatus(tr("%1 へ送りました: %2。%3")
                   .arg(title, written.join(QStringLiteral(", ")), Text(PickupMessage(program))));
  } else {
    ShowStatus(tr("%1 へは送りませんでした。%2").arg(title, leftAlone.join(u' ')));
  }
  if (failed.isEmpty()) return;
  if (written.isEmpty()) throw Error(failed.join(u'\n').toStdString());
  desktop_.ShowNote(owner_, failed.join(u'\n'));
}

// The palette file is saved whatever happens here: a copy that cannot be updated is told in
// a note, never raised to the save that called.
void SendCommands::ResendAfterSave(const QString& previous, const QString& saved) {
  const std::optional<SendEnvironment> known = KnownEnvironment();
  if (!known) return;
  const SendEnvironment& environment = *known;
  QStringList updated;
  QStringList problems;
  try {
    OfferToCarryLinks(environment, previous, saved);
    const PaletteFile palette = document_.ToFile(editor_.background(), editor_.schemeSlots());
    const std::vector<PaintingProgram> programs = FindPaintingPrograms(environment);
    for (const SendResult& result : ResendLinked(environment, LocalPath(saved), palette)) {
      ShowRecordNotes(result);
      const QString title = TitleOf(programs, result.program);
      if (!result.failure.empty()) problems << FailureOf(programs, result);
      for (const SentFile& file : result.files) {
        if (file.outcome != SendOutcome::kWritten) problems << Text(file.message);
      }
      if (AnyWritten(result)) updated << title;
    }
  } catch (const Error& error) {
    problems << Text(error.what());
  }
  if (!updated.isEmpty()) {
    ShowStatus(tr("保存して、%1 のパレットも更新しました").arg(updated.join(QStringLiteral(", "))));
  }
  if (!problems.isEmpty()) {
    desktop_.ShowNote(owner_, tr("パレットは保存しましたが、次の送り先は更新できませんでした。\n%1")
                                  .arg(problems.join(u'\n')));
  }
}

void SendCommands::OfferToCarryLinks(const SendEnvironment& environment, const QString& previous,
                                     const QString& saved) {
  if (previous.isEmpty() || SameFile(previous, saved)) return;
  const std::vector<std::string> linked = LinkedPrograms(environment, LocalPath(previous));
  if (linked.empty()) return;
  const QString question =
      tr("\"%1\" は %2 で常に最新に保たれています。\"%3\" も同じように保ちますか？")
          .arg(QFileInfo(previous).fileName(), TitlesOf(environment, linked),
               QFileInfo(saved).fileName());
  if (desktop_.AskYesNoCancel(owner_, question, tr("常に最新に保つ")) != Desktop::Answer::kYes) {
    return;
  }
  CarryLinks(environment, LocalPath(previous), LocalPath(saved));
}

// The lines of the record that could not be read are left out once, and said that once.
void SendCommands::ShowRecordNotes(const SendResult& result) {
  QStringList notes;
  for (const std::string& note : result.notes) notes << Text(note);
  if (!notes.isEmpty()) desktop_.ShowNote(owner_, notes.join(u'\n'));
}

void SendCommands::ShowStatus(const QString& text) { status_->Show(text); }

}  // namespace tintfolio
