#include "common/PrefEnvoColor.h"

#include "tests/common/PrefTestFixture.h"

#include <gtest/gtest.h>

namespace {

class Targets final : public Pref::EnvoColorTargets {
 public:
  std::optional<QColor> main;
  bool bagOpen = false;
  std::optional<QColor> answer;
  QStringList calls;

  std::optional<QColor> MainBackground() const override { return main; }
  void SetToolbarCustomColor(const QColor& c) override { calls << QStringLiteral("toolbar ") + c.name(); }
  void SetMainBackground(const QColor& c) override {
    main = c;
    calls << QStringLiteral("main ") + c.name();
  }
  bool PropBagOpen() const override { return bagOpen; }
  void SetPropWindowBackground(const QColor& c) override { calls << QStringLiteral("props ") + c.name(); }
  void FocusRoomCanvas() override { calls << QStringLiteral("focus"); }
  std::optional<QColor> PickColor(const QColor& start, const QString& prompt) override {
    calls << QStringLiteral("pick ") + start.name() + u' ' + prompt;
    return answer;
  }
};

using PrefEnvoColorTest = PrefTest;

TEST_F(PrefEnvoColorTest, AppliesInOrderAndColoursThePropWindowOnlyWhenShown) {
  Targets t;
  QColor grey(212, 212, 212);
  Pref::SetEnvoColor(grey, false, t);
  EXPECT_EQ(t.calls, (QStringList{"toolbar #d4d4d4", "main #d4d4d4", "focus"}));
  EXPECT_EQ(grey, QColor(212, 212, 212));

  t.calls.clear();
  t.bagOpen = true;
  Pref::propWindowOpen = true;
  Pref::SetEnvoColor(grey, false, t);
  EXPECT_EQ(t.calls, (QStringList{"toolbar #d4d4d4", "main #d4d4d4", "props #d4d4d4", "focus"}));
}

TEST_F(PrefEnvoColorTest, AskingStartsFromTheMainWindowAndCancelChangesNothing) {
  Targets t;
  t.main = QColor(1, 2, 3);
  QColor c(9, 9, 9);
  Pref::SetEnvoColor(c, true, t);
  EXPECT_EQ(t.calls, QStringList{QStringLiteral("pick #010203 Select a Color")});
  EXPECT_EQ(c, QColor(1, 2, 3));

  t.calls.clear();
  t.answer = QColor(255, 0, 0);
  Pref::SetEnvoColor(c, true, t);
  EXPECT_EQ(t.calls, (QStringList{"pick #010203 Select a Color", "toolbar #ff0000", "main #ff0000", "focus"}));
  EXPECT_EQ(c, QColor(255, 0, 0));
}

}  // namespace
