#include "editor/widgets/wheel_marker_sample.h"

#include "editor/pictures/wheel_markers.h"
#include "editor/pictures/window_colors.h"

namespace tintfolio {

WheelMarkerSample::WheelMarkerSample(QWidget* parent, TColor ring)
    : PictureWidget(parent, {kWheelMarkerGlyphSide, kWheelMarkerGlyphSide}), ring_(ring) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WheelMarkerSample::Recompose() {
  ShowPicture(WheelMarkerGlyph(ring_, kWindowColor, PictureScale()), {}, ToQColor(kWindowColor));
}

}  // namespace tintfolio
