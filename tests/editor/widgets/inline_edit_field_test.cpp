/*
 * Opens an in-place edit field over an owner widget and checks how an edit ends: which keys apply
 * or cancel it, what losing the keyboard does, and that closing returns the focus without a
 * signal. The field only asks to be applied or cancelled; it stays open until Close is called, so
 * one field can serve several cases in a row.
 */
#include "editor/widgets/inline_edit_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>

namespace tintfolio {
namespace {

// A holder with an owner widget and a neighbour, and the field open over the owner.
class InlineEditFieldTest : public testing::Test {
 protected:
  InlineEditFieldTest() {
    holder_.resize(200, 60);
    owner_.setGeometry(0, 0, 100, 20);
    owner_.setFocusPolicy(Qt::StrongFocus);
    neighbour_.setGeometry(0, 30, 100, 20);
    holder_.show();
    holder_.activateWindow();
    // The window must be active before the field is made, since only a widget in the active window
    // can hold the keyboard focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&holder_));
    field_ = new InlineEditField(&holder_, &owner_, QStringLiteral("field"), owner_.geometry(),
                                 QStringLiteral("50"));
  }

  // Declared first and so destroyed last: the two child widgets are members, and must detach
  // themselves before the holder deletes the children it still has.
  QWidget holder_;
  QWidget owner_{&holder_};
  QLineEdit neighbour_{&holder_};
  // Turns null when the field is deleted, which is how the closing test sees that it is gone.
  QPointer<InlineEditField> field_;
};

TEST_F(InlineEditFieldTest, OpensWithItsTextSelectedAndTheKeyboard) {
  EXPECT_EQ(field_->objectName(), QStringLiteral("field"));
  EXPECT_EQ(field_->geometry(), owner_.geometry());
  EXPECT_EQ(field_->selectedText(), QStringLiteral("50"));
  EXPECT_TRUE(field_->hasFocus());
}

TEST_F(InlineEditFieldTest, EnterAppliesEscapeAndLeavingCancel) {
  struct Case {
    const char* name;
    std::function<void(InlineEditField&, QLineEdit& neighbour)> act;
    int applied;
    int cancelled;
  };
  const Case cases[] = {
      {"Return", [](InlineEditField& f, QLineEdit&) { QTest::keyClick(&f, Qt::Key_Return); }, 1, 0},
      {"Enter", [](InlineEditField& f, QLineEdit&) { QTest::keyClick(&f, Qt::Key_Enter); }, 1, 0},
      {"Escape", [](InlineEditField& f, QLineEdit&) { QTest::keyClick(&f, Qt::Key_Escape); }, 0, 1},
      {"another widget takes the keyboard",
       [](InlineEditField&, QLineEdit& n) { n.setFocus(Qt::MouseFocusReason); }, 0, 1},
      {"typing", [](InlineEditField& f, QLineEdit&) { QTest::keyClicks(&f, QStringLiteral("7")); },
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the keyboard back after the case that gave it away, and does so before the spies
    // exist, so that only the case's own action is counted.
    field_->setFocus(Qt::OtherFocusReason);
    QSignalSpy applied(field_.data(), &InlineEditField::applyRequested);
    QSignalSpy cancelled(field_.data(), &InlineEditField::cancelled);

    c.act(*field_, neighbour_);

    EXPECT_EQ(applied.count(), c.applied);
    EXPECT_EQ(cancelled.count(), c.cancelled);
  }
}

// Closing takes the field away without a word more and hands the keyboard back to its owner.
TEST_F(InlineEditFieldTest, ClosingHandsTheKeyboardBackSilently) {
  // Closing takes the focus from the field just as leaving does, and that must not be reported as
  // a cancel.
  QSignalSpy cancelled(field_.data(), &InlineEditField::cancelled);

  field_->Close();
  // Deferred deletion waits for an event loop, which a test body does not run, so the pending
  // deletions are carried out here.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_EQ(field_, nullptr);
  EXPECT_TRUE(owner_.hasFocus());
  EXPECT_EQ(cancelled.count(), 0);
}

TEST_F(InlineEditFieldTest, ANoteStaysAsTheTooltipUntilTakenAway) {
  field_->ShowNote(QStringLiteral("too big"));
  EXPECT_EQ(field_->toolTip(), QStringLiteral("too big"));
  field_->ShowNote({});
  EXPECT_TRUE(field_->toolTip().isEmpty());
}

}  // namespace
}  // namespace tintfolio
