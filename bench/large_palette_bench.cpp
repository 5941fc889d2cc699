// A palette of 20,000 colour sets: reading and writing its file, exporting it to every type, and
// opening it and importing its export in the editor as far as the list's first screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/file_io.h"
#include "bench/window_driver.h"
#include "export/file_types.h"
#include "export/save_as_type.h"
#include "export/swatch_sequence.h"
#include "palette/color_set_line.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

constexpr int kColorSets = 20'000;

// Names as painters give them, Japanese and Latin, short and long.
constexpr std::array<std::u16string_view, 8> kNames = {
    u"肌",          u"髪の影",           u"瞳のハイライト",    u"Skin",
    u"Sky at dusk", u"制服・紺（夏服）", u"金属の反射 — 真鍮", u"草むら"};

std::string NameOf(int index) {
  const std::u16string name = std::u16string(kNames[index % kNames.size()]) + u" No." +
                              QString::number(index).toStdU16String();
  return Utf16ToCp932(name).value();
}

ToneParams ParamsOf(int index) {
  ToneParams params;
  params.surfaceY = 0.3f + static_cast<float>(index % 70) * 0.01f;
  params.surfaceHue = static_cast<float>(index * 37 % 360);
  params.surfaceSat = 0.2f + static_cast<float>(index % 9) * 0.1f;
  params.shadowYRatio = 0.6f + static_cast<float>(index % 5) * 0.05f;
  params.shadeYRatio = 0.55f + static_cast<float>(index % 7) * 0.05f;
  params.shadowHueOffset = static_cast<float>(index % 31 - 15);
  params.shadeHueOffset = static_cast<float>(index % 21 - 10);
  params.shadowSatOffset = static_cast<float>(index % 11 - 5) * 0.02f;
  return params;
}

std::string LineOf(int index) {
  const ToneParams params = ParamsOf(index);
  const DerivedTones tones = DeriveTones(params);
  return FormatColorSet({ColorFromRgb(tones[kSurface].color), ColorFromRgb(tones[kShadow].color),
                         ColorFromRgb(tones[kShade].color), params, NameOf(index)});
}

// The palette, built once, and its native file in a folder of its own that the exports share.
struct LargePalette {
  LargePalette() {
    for (int i = 0; i < kColorSets; ++i) palette.lines.push_back(LineOf(i));
    ReplaceFile(File(".tfp"), WritePaletteFile(palette));
  }
  std::filesystem::path File(const char* extension) const {
    return std::filesystem::path(folder.path().toStdString()) / (std::string("large") + extension);
  }
  QTemporaryDir folder;
  PaletteFile palette;
};

const LargePalette& TheLargePalette() {
  static const LargePalette large;
  return large;
}

void SetBytesProcessed(benchmark::State& state, const std::filesystem::path& file) {
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(file)));
}

void Read(benchmark::State& state) {
  const LargePalette& large = TheLargePalette();
  const std::string bytes = ReadWholeFile(large.File(".tfp"));
  for (auto _ : state) benchmark::DoNotOptimize(ReadPaletteFile(bytes));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void Write(benchmark::State& state) {
  const LargePalette& large = TheLargePalette();
  std::size_t size = 0;
  for (auto _ : state) size = WritePaletteFile(large.palette).size();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

// An export's work short of the file: every line parsed into swatches, then encoded. A format
// that cannot hold the palette's swatches has nothing to time, and says so.
void Export(benchmark::State& state, const FileType* type) {
  const LargePalette& large = TheLargePalette();
  const std::size_t swatches = BuildSwatchSequence(large.palette.lines).size();
  if (swatches > type->maxSwatches) {
    const std::string why = std::to_string(swatches) + " swatches, more than " +
                            std::string(type->extension) + " holds (" +
                            std::to_string(type->maxSwatches) + ")";
    state.SkipWithError(why.c_str());
    return;
  }
  std::size_t size = 0;
  for (auto _ : state) {
    size = type->writer(BuildSwatchSequence(large.palette.lines), "large").size();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}

void Open(benchmark::State& state) {
  const LargePalette& large = TheLargePalette();
  for (auto _ : state) benchmark::DoNotOptimize(OpenPaletteFile(large.File(".tfp")));
  SetBytesProcessed(state, large.File(".tfp"));
}

// Saving as Save As does it: for an export parse and encode, then replace the file, which waits
// until the disk has it; timed by the clock, since the waiting takes no CPU time.
void SaveAs(benchmark::State& state, const char* extension) {
  const LargePalette& large = TheLargePalette();
  const std::filesystem::path file = large.File(extension);
  for (auto _ : state) SaveAsType(file, large.palette);
  SetBytesProcessed(state, file);
}

// Opening the file in the window, as far as the first screen of the list painted.
void OpenInEditor(benchmark::State& state) {
  const LargePalette& large = TheLargePalette();
  const std::unique_ptr<MainWindow> window = ShownWindow();
  const QString path = QString::fromStdString(large.File(".tfp").string());
  auto* list = window->findChild<QListView*>("paletteList");
  for (auto _ : state) {
    window->OpenAtStart(path);
    QApplication::processEvents();
    benchmark::DoNotOptimize(list->grab());
  }
  if (window->document().count() != kColorSets) state.SkipWithError("the list is incomplete");
}

// Dropping the palette's GIMP export on the window, which imports its colour sets as one step,
// as far as the list's first screen painted. The import is taken back between runs.
void ImportInEditor(benchmark::State& state) {
  const LargePalette& large = TheLargePalette();
  const std::filesystem::path gpl = large.File(".gpl");
  SaveAsType(gpl, large.palette);
  const std::unique_ptr<MainWindow> window = ShownWindow();
  auto* list = window->findChild<QListView*>("paletteList");
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(QString::fromStdString(gpl.string()))});
  for (auto _ : state) {
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    QApplication::processEvents();
    benchmark::DoNotOptimize(list->grab());
    state.PauseTiming();
    const bool complete = window->document().count() == kColorSets;
    window->history().stack().undo();
    QApplication::processEvents();
    if (!complete) {
      state.SkipWithError("the import is incomplete");
      break;
    }
    state.ResumeTiming();
  }
}

void Register(const std::string& name, auto function, auto... arguments) {
  benchmark::RegisterBenchmark(name.c_str(), function, arguments...)->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  Register("BM_LargePalette/Read", Read);
  Register("BM_LargePalette/Write", Write);
  for (const FileType& type : SaveFileTypes()) {
    if (type.writer == nullptr) continue;
    Register("BM_LargePalette/Export/" + std::string(type.extension.substr(1)), Export, &type);
  }
  Register("BM_LargePalette/Open", Open);
  for (const char* extension : {".tfp", ".aco", ".bmp"}) {
    benchmark::RegisterBenchmark(("BM_LargePalette/Save/" + std::string(extension + 1)).c_str(),
                                 SaveAs, extension)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  Register("BM_LargePalette/OpenInEditor", OpenInEditor);
  Register("BM_LargePalette/ImportInEditor", ImportInEditor);
  return true;
}();

}  // namespace
}  // namespace tintfolio
