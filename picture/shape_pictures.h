#pragma once

#include <QImage>

namespace tintfolio {

// A shape of our own to paint colour sets on: its shading picture (grey levels saying where
// light falls, transparent around the shape) and its line art, both of the same size.
struct ShapePicture {
  QImage shading;
  QImage lineArt;
};

// A cloth hanging from a straight top edge in soft vertical folds, lit from the upper left.
ShapePicture ClothFoldPicture();

// A head with hair: a face and neck under a cap of hair with bangs, lit from the upper left.
ShapePicture HeadWithHairPicture();

}  // namespace tintfolio
