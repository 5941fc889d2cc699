// Extracting the dominant colours of a 24-megapixel photo, beside ImageMagick reducing the same
// picture to as many colours.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "picture/extract_colors.h"

namespace tintfolio {
namespace {

constexpr int kColorCount = 8;

// A small hash of the position, for the grain of a photo that no two runs tell apart.
int Grain(int x, int y) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<int>(h % 17) - 8;
}

int Level(double value) { return std::clamp(static_cast<int>(value), 0, 255); }

// Landscape-like: a sky growing paler toward the horizon, a sun, ground from green to brown
// with darker hills, and grain over all of it.
QImage PhotoLikePicture() {
  QImage picture(6000, 4000, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    const double depth = y / 4000.0;
    for (int x = 0; x < picture.width(); ++x) {
      const double across = x / 6000.0;
      const double hill = 0.55 + 0.08 * std::sin(across * 9.0) + 0.04 * std::sin(across * 23.0);
      double r, g, b;
      if (depth < hill) {
        const double sun = std::hypot(across - 0.7, depth - 0.2);
        const double glow = std::max(0.0, 1.0 - sun * 6.0);
        r = 70 + 140 * depth + 185 * glow;
        g = 120 + 110 * depth + 135 * glow;
        b = 210 + 40 * depth;
      } else {
        const double below = (depth - hill) / (1.0 - hill);
        const double shade = 0.6 + 0.4 * std::sin(across * 41.0 + depth * 13.0);
        r = (60 + 90 * below) * shade;
        g = (130 - 40 * below) * shade;
        b = (50 + 10 * below) * shade;
      }
      const int grain = Grain(x, y);
      line[x] = qRgb(Level(r + grain), Level(g + grain), Level(b + grain));
    }
  }
  return picture;
}

const QImage& Picture() {
  static const QImage picture = PhotoLikePicture();
  return picture;
}

// The picture as ImageMagick reads it fastest: uncompressed, so that decoding costs it little.
QString PictureFile() {
  static QTemporaryDir folder;
  static const QString path = [] {
    const QString file = folder.filePath("photo.ppm");
    Picture().save(file, "PPM");
    return file;
  }();
  return path;
}

void BM_ExtractColors(benchmark::State& state) {
  const QImage& picture = Picture();
  for (auto _ : state) benchmark::DoNotOptimize(ExtractColors(picture, kColorCount));
}
BENCHMARK(BM_ExtractColors)->Unit(benchmark::kMillisecond);

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6;
}

// The processor time, in user and system mode and over all its threads, that the program took
// to run to a successful end; none when it could not run or failed.
std::optional<double> ProcessorSeconds(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return {};
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return {};
  }
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

// The other program's processor time, as the time of each iteration, so that it compares with
// the processor time of extracting; the clock would count the waits of a busy machine too.
void BM_ImageMagickColors(benchmark::State& state) {
  const std::vector<std::string> command = {"convert", PictureFile().toStdString(), "-colors",
                                            std::to_string(kColorCount), "null:"};
  for (auto _ : state) {
    const std::optional<double> seconds = ProcessorSeconds(command);
    if (!seconds) {
      state.SkipWithError("ImageMagick's convert did not run");
      break;
    }
    state.SetIterationTime(*seconds);
  }
}
BENCHMARK(BM_ImageMagickColors)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace tintfolio
