#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <cmath>
#include <numbers>

#include "editor/widgets/hue_saturation_wheel.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

double HueGap(double a, double b) {
  const double gap = std::fmod(std::abs(a - b), 360.0);
  return std::min(gap, 360 - gap);
}

void Press(QWidget& widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, {});
  QApplication::sendEvent(&widget, &release);
}

// Wherever the backdrop shows a strong colour, a press there sets about that colour's hue.
TEST(WheelPressTest, APressSetsTheHueThePictureShowsThere) {
  struct Case {
    const char* name;
    double hue;
  };
  const Case cases[] = {{"yellow", 60}, {"red", 0}, {"green", 120}, {"blue", 240}};
  const QImage backdrop = WheelPicture();
  HueSaturationWheel wheel(nullptr);
  wheel.resize(backdrop.size());
  QSignalSpy chosen(&wheel, &HueSaturationWheel::pointChosen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int pressed = 0;
    for (int y = 0; y < backdrop.height(); y += 3) {
      for (int x = 0; x < backdrop.width(); x += 3) {
        const QColor shown = backdrop.pixelColor(x, y);
        if (shown.hsvSaturationF() < 0.5 || HueGap(shown.hsvHueF() * 360, c.hue) > 5) continue;
        chosen.clear();
        Press(wheel, {x, y});
        ASSERT_EQ(chosen.count(), 2);
        const double hue = chosen.at(0).at(1).toFloat();
        ASSERT_LT(HueGap(hue, c.hue), 15) << "at " << x << "," << y;
        ++pressed;
      }
    }
    EXPECT_GT(pressed, 20);
  }
}

}  // namespace
}  // namespace tintfolio
