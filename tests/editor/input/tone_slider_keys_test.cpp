#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <set>

#include "editor/pictures/strip_picture.h"
#include "editor/widgets/tone_slider.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

// A strip in a window of its own, wired as the window wires it: the value chosen is shown.
class ToneSliderKeysTest : public testing::Test {
 protected:
  void MakeSlider(StripRange range, LabelForm form, float value) {
    window_ = std::make_unique<QWidget>();
    window_->resize(240, 60);
    label_ = new QLabel(window_.get());
    label_->setGeometry(150, 0, 60, 20);
    slider_ = new ToneSlider(window_.get(), range, form, BarPicture(0), label_);
    slider_->setGeometry(0, 0, 135, 24);
    slider_->setObjectName(QStringLiteral("strip"));
    QObject::connect(slider_, &ToneSlider::pressed, [this] { events_.push_back("press"); });
    QObject::connect(slider_, &ToneSlider::released, [this] { events_.push_back("release"); });
    QObject::connect(slider_, &ToneSlider::valueChosen, [this](float chosen) {
      events_.push_back("value");
      slider_->SetValue(chosen);
    });
    slider_->SetValue(value);
    window_->show();
    slider_->setFocus();
    QApplication::processEvents();
    events_.clear();
  }

  // The value a press at strip column x chooses.
  static float PressValue(StripRange range, int x) { return ValueFromPointer(range, x); }

  std::unique_ptr<QWidget> window_;
  QLabel* label_ = nullptr;
  ToneSlider* slider_ = nullptr;
  std::vector<std::string> events_;
};

bool IsPressValue(StripRange range, float value) {
  for (int x = kStripFirstValueColumn; x <= kStripLastValueColumn; ++x) {
    if (ValueFromPointer(range, x) == value) return true;
  }
  return false;
}

TEST_F(ToneSliderKeysTest, KeysMoveTheMarkerAsAPressAtTheColumnTheyLandOn) {
  const StripRange unit{0, 1};
  const StripRange offset{-180, 180};
  struct Case {
    const char* name;
    StripRange range;
    float start;
    Qt::Key key;
    int markerColumn;  // after the key
  };
  const Case cases[] = {
      {"right from the middle", unit, 0.5f, Qt::Key_Right, 64},
      {"up as right", unit, 0.5f, Qt::Key_Up, 64},
      {"left from the middle", unit, 0.5f, Qt::Key_Left, 62},
      {"down as left", offset, 0, Qt::Key_Down, 62},
      {"page up is ten columns", unit, 0.5f, Qt::Key_PageUp, 73},
      {"page down is ten columns", offset, 0, Qt::Key_PageDown, 53},
      {"page up stops at the end", unit, PressValue(unit, 128), Qt::Key_PageUp, 127},
      {"left stops at the start", offset, -180, Qt::Key_Left, 0},
      {"home is the minimum", offset, 15, Qt::Key_Home, 0},
      {"end is the maximum", unit, 0.25f, Qt::Key_End, 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSlider(c.range, LabelForm::kPercent, c.start);
    QTest::keyClick(slider_, c.key);
    EXPECT_EQ(MarkerColumn(c.range, slider_->value()), c.markerColumn);
    EXPECT_TRUE(IsPressValue(c.range, slider_->value())) << slider_->value();
    EXPECT_EQ(events_, (std::vector<std::string>{"press", "value", "release"}));
  }
}

TEST_F(ToneSliderKeysTest, HomeAndEndChooseTheEndsExactly) {
  MakeSlider({-1, 1}, LabelForm::kSignedPercent, 0.3f);
  QTest::keyClick(slider_, Qt::Key_Home);
  EXPECT_EQ(slider_->value(), -1);
  QTest::keyClick(slider_, Qt::Key_End);
  EXPECT_EQ(slider_->value(), 1);
}

// Where no press value shows its marker at the next column, the step skips that column.
TEST_F(ToneSliderKeysTest, EveryStepMovesTheMarkerToTheNextColumnAPressCanReach) {
  const StripRange ranges[] = {{0, 1}, {0, 360}, {-180, 180}, {-1, 1}};
  for (const StripRange& range : ranges) {
    SCOPED_TRACE(range.maximum);
    std::set<int> reachable;
    for (int x = kStripFirstValueColumn; x <= kStripLastValueColumn; ++x) {
      reachable.insert(MarkerColumn(range, ValueFromPointer(range, x)));
    }
    EXPECT_GT(reachable.size(), 80u);
    MakeSlider(range, LabelForm::kDegrees, range.minimum);
    for (auto next = std::next(reachable.begin()); next != reachable.end(); ++next) {
      QTest::keyClick(slider_, Qt::Key_Right);
      ASSERT_EQ(MarkerColumn(range, slider_->value()), *next);
    }
    QTest::keyClick(slider_, Qt::Key_Right);
    EXPECT_EQ(slider_->value(), range.maximum);
    for (auto next = std::next(reachable.rbegin()); next != reachable.rend(); ++next) {
      QTest::keyClick(slider_, Qt::Key_Left);
      ASSERT_EQ(MarkerColumn(range, slider_->value()), *next);
    }
    QTest::keyClick(slider_, Qt::Key_Left);
    EXPECT_EQ(slider_->value(), range.minimum);
  }
}

TEST_F(ToneSliderKeysTest, EachWheelNotchIsOneStep) {
  const StripRange range{0, 1};
  MakeSlider(range, LabelForm::kPercent, 0.5f);
  const auto turn = [this](int eighths) {
    QWheelEvent wheel(QPointF(10, 10), slider_->mapToGlobal(QPointF(10, 10)), {}, {0, eighths},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider_, &wheel);
  };
  turn(240);
  EXPECT_EQ(MarkerColumn(range, slider_->value()), 65);
  EXPECT_EQ(events_.size(), 6u);
  turn(60);
  EXPECT_EQ(MarkerColumn(range, slider_->value()), 65);
  turn(60);
  EXPECT_EQ(MarkerColumn(range, slider_->value()), 66);
  turn(-120);
  EXPECT_EQ(MarkerColumn(range, slider_->value()), 65);
}

TEST_F(ToneSliderKeysTest, TakesTheFocusByTabAndClick) {
  MakeSlider({0, 1}, LabelForm::kPercent, 0.5f);
  EXPECT_EQ(slider_->focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(slider_->hasFocus());
}

TEST_F(ToneSliderKeysTest, TypedValueInTheLabelsUnitIsOneEdit) {
  struct Case {
    const char* name;
    StripRange range;
    LabelForm form;
    float start;
    const char* shown;
    const char* typed;
    float expected;
  };
  const Case cases[] = {
      {"percent", {0, 1}, LabelForm::kPercent, 0.25f, "25.00", "50", 0.5f},
      {"percent with its sign", {0, 1}, LabelForm::kPercent, 0.25f, "25.00", "12.5%", 0.125f},
      {"degrees", {0, 360}, LabelForm::kDegrees, 210, "210.00", "60", 60},
      {"darkening", {0, 1}, LabelForm::kDarkening, 0.75f, "-25.00", "-40", 0.6f},
      {"signed degrees", {-180, 180}, LabelForm::kSignedDegrees, 15, "15.00", "-30", -30},
      {"signed percent", {-1, 1}, LabelForm::kSignedPercent, 0.2f, "20.00", "+35", 0.35f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSlider(c.range, c.form, c.start);
    QTest::keyClick(slider_, Qt::Key_Return);
    QLineEdit* field = slider_->valueField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(field->geometry(), label_->geometry());
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(c.typed));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(slider_->value(), c.expected);
    EXPECT_EQ(events_, (std::vector<std::string>{"press", "value", "release"}));
    EXPECT_EQ(slider_->valueField(), nullptr);
  }
}

TEST_F(ToneSliderKeysTest, DoubleClickOnTheLabelOpensTheFieldAndEscapeCancels) {
  MakeSlider({0, 1}, LabelForm::kPercent, 0.25f);
  QTest::mouseDClick(label_, Qt::LeftButton);
  ASSERT_NE(slider_->valueField(), nullptr);
  QTest::keyClicks(slider_->valueField(), QStringLiteral("80"));
  QTest::keyClick(slider_->valueField(), Qt::Key_Escape);
  EXPECT_EQ(slider_->valueField(), nullptr);
  EXPECT_EQ(slider_->value(), 0.25f);
  EXPECT_TRUE(events_.empty());
}

TEST_F(ToneSliderKeysTest, NumbersOutsideTheRangeAreRefusedWithANote) {
  struct Case {
    const char* name;
    StripRange range;
    LabelForm form;
    const char* typed;
    const char* note;
  };
  const Case cases[] = {
      {"above 100%", {0, 1}, LabelForm::kPercent, "100.5", "0.00 から 100.00 までの数"},
      {"below -100% darkening", {0, 1}, LabelForm::kDarkening, "-101", "-100.00 から 0.00"},
      {"beyond 180 degrees", {-180, 180}, LabelForm::kSignedDegrees, "181", "-180.00 から 180.00"},
      {"not a number", {0, 360}, LabelForm::kDegrees, "abc", "0.00 から 360.00"},
      {"nothing", {0, 360}, LabelForm::kDegrees, "", "0.00 から 360.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeSlider(c.range, c.form, c.range.minimum);
    slider_->OpenValueField();
    QLineEdit* field = slider_->valueField();
    field->clear();
    QTest::keyClicks(field, QString::fromUtf8(c.typed));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(slider_->valueField(), field);
    EXPECT_TRUE(field->toolTip().contains(QString::fromUtf8(c.note)))
        << field->toolTip().toStdString();
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(slider_->value(), c.range.minimum);
  }
}

}  // namespace
}  // namespace tintfolio
