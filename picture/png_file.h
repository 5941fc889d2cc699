#pragma once

#include <QImage>
#include <filesystem>

namespace tintfolio {

// The picture written to `path` as PNG, replacing the file in one step: on any failure the file
// is left as it was. The same picture always gives the same bytes. Raises Error when it cannot
// be encoded and what ReplaceFile raises.
void SavePng(const std::filesystem::path& path, const QImage& picture);

}  // namespace tintfolio
