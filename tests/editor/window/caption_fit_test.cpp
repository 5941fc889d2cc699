#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <string>
#include <vector>

#include "editor/panels/panel_parts.h"
#include "editor/platform/language.h"
#include "editor/widgets/weight_preset_box.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

// The room a caption needs against the room its widget gives it.
struct Fit {
  QSize needed;
  QSize given;
};

// A caption's text as drawn, its mnemonic's "&" left out.
QSize TextSize(const QWidget& widget, const QString& text) {
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, text);
}

// Labels, check boxes and tool buttons ask for their text's room, margins and indicator included;
// a push button's style asks for more than its text needs, so its text is held against the room
// inside its frame.
Fit FitOf(const QWidget& widget, const QString& text) {
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect inside =
        widget.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &widget);
    return {TextSize(widget, text), inside.size()};
  }
  return {widget.sizeHint(), widget.size()};
}

// A group box's title is placed by its style at its text's width: it must lie inside the box.
Fit TitleFitOf(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect title =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  return {QSize(title.right() + 1, title.bottom() + 1), box.size()};
}

// The field of a closed combo box, where the chosen item is drawn.
QRect ItemField(const QComboBox& box) {
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  option.subControls = QStyle::SC_All;
  return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                     &box);
}

// The preset box draws two swatches before each name.
int ItemWidth(const QComboBox& box, int index) {
  if (const auto* presets = qobject_cast<const WeightPresetBox*>(&box)) {
    return presets->ItemWidth(index);
  }
  return TextSize(box, box.itemText(index)).width();
}

class CaptionCheck {
 public:
  explicit CaptionCheck(int captionPixelSize) : captionPixelSize_(captionPixelSize) {}

  void Check(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
      if (!label->text().isEmpty() && !label->wordWrap()) Expect(widget, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
      if (!button->text().isEmpty()) Expect(widget, button->text());
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
      if (!box->title().isEmpty()) Expect(widget, box->title(), TitleFitOf(*box));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
      const QRect field = ItemField(*combo);
      for (int index = 0; index < combo->count(); ++index) {
        Expect(widget, combo->itemText(index),
               {QSize(ItemWidth(*combo, index), 0), QSize(field.width(), 0)});
      }
    }
  }

  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void Expect(const QWidget& widget, const QString& text) {
    Expect(widget, text, FitOf(widget, text));
  }

  void Expect(const QWidget& widget, const QString& text, const Fit& fit) {
    const std::string caption = Describe(widget, text);
    if (fit.needed.width() > fit.given.width() || fit.needed.height() > fit.given.height()) {
      faults_.push_back(caption + " needs " + Describe(fit.needed) + ", has " +
                        Describe(fit.given));
    }
    const int pixels = QFontInfo(widget.font()).pixelSize();
    if (pixels < captionPixelSize_) {
      faults_.push_back(caption + " is drawn " + std::to_string(pixels) + " pixels high");
    }
  }

  static std::string Describe(const QWidget& widget, const QString& text) {
    return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString() +
           " \"" + text.toStdString() + "\"";
  }

  static std::string Describe(QSize size) {
    return std::to_string(size.width()) + "x" + std::to_string(size.height());
  }

  int captionPixelSize_;
  std::vector<std::string> faults_;
};

// The window in either language; Japanese, the source language, again after each test.
class CaptionFitTest : public EditorTest {
 protected:
  ~CaptionFitTest() override { Language::Choose(Language::Choice::kJapanese); }

  // What the user sees clipped or shrunk among the window's shown captions.
  std::vector<std::string> FaultyCaptions() const {
    CaptionCheck check(QFontInfo(Find<QWidget>("clientArea")->font()).pixelSize());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
      if (widget->isVisible()) check.Check(*widget);
    }
    return check.faults();
  }
};

// Each caption's text in the widget's own font against the room the layouts gave it, with either
// page of the colour group shown, and with the reference picture's panel beside them. The
// executable runs at one and at two device pixels a unit.
TEST_F(CaptionFitTest, NoCaptionIsClippedOrShrunkInEitherLanguage) {
  const struct {
    const char* name;
    Language::Choice language;
    const char* pageButton;
    bool referencePanel;
  } cases[] = {
      {"japanese, sliders", Language::Choice::kJapanese, "sliderViewButton", false},
      {"japanese, wheel", Language::Choice::kJapanese, "wheelViewButton", false},
      {"japanese, reference panel", Language::Choice::kJapanese, "sliderViewButton", true},
      {"english, sliders", Language::Choice::kEnglish, "sliderViewButton", false},
      {"english, wheel", Language::Choice::kEnglish, "wheelViewButton", false},
      {"english, reference panel", Language::Choice::kEnglish, "sliderViewButton", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.name << " at " << window->devicePixelRatioF() << " device pixels a unit");
    Language::Choose(c.language);
    Find<QToolButton>(c.pageButton)->click();
    Find<QWidget>("referencePanel")->setVisible(c.referencePanel);
    Settle();
    EXPECT_THAT(FaultyCaptions(), testing::IsEmpty());
  }
}

// The captions ask only for families the system has, for Qt has fontconfig search substitutes
// for every family it lacks; with none of them, they ask for the list as it was.
TEST(InstalledFamiliesTest, LeavesOutTheFamiliesTheSystemLacks) {
  const QString installed = QFontDatabase::families().value(0);
  ASSERT_FALSE(installed.isEmpty());
  const QString missing = QStringLiteral("No Such Font Family");
  const struct {
    const char* name;
    QStringList wanted;
    QStringList asked;
  } cases[] = {
      {"missing first", {missing, installed}, {installed}},
      {"missing last", {installed, missing}, {installed}},
      {"none installed", {missing}, {missing}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(InstalledFamilies(c.wanted), c.asked);
  }
}

}  // namespace
}  // namespace tintfolio
