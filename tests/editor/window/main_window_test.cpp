#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

using WindowTest = EditorTest;

TEST_F(WindowTest, StartsWithTheDefaultTonesWrittenIntoSlotZero) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Tintfolio"));
  EXPECT_EQ(form->client->size(), QSize(730, 387));
  EXPECT_EQ(form->pY1->color(), GreyColor(242));
  EXPECT_EQ(form->pY2->color(), GreyColor(182));
  EXPECT_EQ(form->pY3->color(), GreyColor(136));
  EXPECT_EQ(form->pC1->color(), MakeColor(252, 237, 237));
  EXPECT_EQ(form->pC2->color(), MakeColor(255, 150, 150));
  EXPECT_EQ(form->pC3->color(), MakeColor(252, 86, 86));

  EXPECT_EQ(form->slots[0].surfaceColor, 0xEDEDFCu);
  EXPECT_EQ(form->slots[0].shadowColor, 0x9696FFu);
  EXPECT_EQ(form->slots[0].shadeColor, 0x5656FCu);
  for (int i = 1; i < kSlotCount; ++i) EXPECT_EQ(form->slots[i], SchemeSlot{}) << i;
  EXPECT_EQ(form->previewBgR, 192);
  EXPECT_EQ(form->previewBgG, 192);
  EXPECT_EQ(form->previewBgB, 192);
}

TEST_F(WindowTest, UpdateTonesWritesOnlyTheCurrentSlot) {
  form->currentSlot = 3;
  form->surfaceHue = 120;
  form->UpdateTones();
  EXPECT_EQ(form->slots[3].params.surfaceHue, 120.0f);
  EXPECT_EQ(form->slots[3].surfaceColor, form->pC1->color());
  for (int i : {1, 2, 4, 5}) EXPECT_EQ(form->slots[i], SchemeSlot{}) << i;
  EXPECT_EQ(form->slots[0].params.surfaceHue, 0.0f);
}

TEST_F(WindowTest, MenuShortcutsWinOverTheNameBox) {
  struct Case {
    const char* name;
    Qt::Key key;
    QAction* TForm1::*action;
  };
  const Case cases[] = {{"Del deletes a color set", Qt::Key_Delete, &TForm1::N6},
                        {"Ins adds a color set", Qt::Key_Insert, &TForm1::A2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->eColorName->setFocus();
    form->eColorName->setCursorPosition(0);
    const QString before = form->eColorName->text();
    QSignalSpy triggered(form.get()->*c.action, &QAction::triggered);
    QTest::keyClick(form->eColorName, c.key);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(form->eColorName->text(), before);
  }
}

}  // namespace
}  // namespace tintfolio
