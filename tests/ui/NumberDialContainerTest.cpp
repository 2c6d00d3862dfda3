#include "ui/controls/NumberDialContainer.h"

#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Limits {
  qint64 min, max;
};

std::unique_ptr<NumberDialContainer> dial(Limits l) {
  auto d = std::make_unique<NumberDialContainer>();
  d->maxlimit = l.max;
  d->minlimit = l.min;
  return d;
}

TEST(NumberDialContainer, ReadingClampsAndCorrectsOnlyAFieldThatDiffers) {
  struct Row {
    Limits limits;
    const char* typed;
    int value;
    const char* shown;
  };
  const Row rows[] = {
      {{1, 100}, "", 1, "1"},      {{0, 255}, "", 0, ""},         {{1, 100}, "300", 100, "100"},
      {{0, 255}, "007", 7, "007"}, {{0, 255}, "999", 255, "255"}, {{1, 100}, "1", 1, "1"},
  };
  for (const Row& r : rows) {
    auto d = dial(r.limits);
    d->efield()->setText(QString::fromLatin1(r.typed));
    EXPECT_EQ(d->intValue(), r.value) << r.typed;
    EXPECT_EQ(d->efield()->text(), QString::fromLatin1(r.shown)) << r.typed;
    EXPECT_EQ(d->intVal(), r.value);
  }
}

TEST(NumberDialContainer, WritingClampsAndShowsTheValue) {
  auto d = dial({1, 100});
  d->setIntValue(0);
  EXPECT_EQ(d->intVal(), 1);
  EXPECT_EQ(d->efield()->text(), QStringLiteral("1"));
  d->setIntValue(250);
  EXPECT_EQ(d->intVal(), 100);
  EXPECT_EQ(d->efield()->text(), QStringLiteral("100"));
}

TEST(NumberDialContainer, ArrowsStepFromTheTypedNumberAndStopAtTheLimits) {
  auto d = dial({1, 100});
  d->setIntValue(100);
  d->UpDownArrows1_Up();
  EXPECT_EQ(d->intVal(), 100);
  d->setIntValue(1);
  d->UpDownArrows1_Down();
  EXPECT_EQ(d->intVal(), 1);
  d->UpDownArrows1_Up();
  EXPECT_EQ(d->efield()->text(), QStringLiteral("2"));

  d->setIntValue(5);
  d->efield()->setText(QStringLiteral("100"));
  d->UpDownArrows1_Up();
  EXPECT_EQ(d->intVal(), 100);

  // The whole 8-bit range: a step past either end stays at the end.
  d = dial({0, 255});
  d->setIntValue(7);
  d->efield()->setText(QStringLiteral("255"));
  d->UpDownArrows1_Up();
  EXPECT_EQ(d->intVal(), 255);
  EXPECT_EQ(d->efield()->text(), QStringLiteral("255"));
  d->setIntValue(7);
  d->efield()->setText(QStringLiteral("0"));
  d->UpDownArrows1_Down();
  EXPECT_EQ(d->intVal(), 0);
  EXPECT_EQ(d->efield()->text(), QStringLiteral("0"));
  // The arrow buttons are wired to the steps.
  d->upArrow()->click();
  EXPECT_EQ(d->intVal(), 1);
  d->downArrow()->click();
  EXPECT_EQ(d->intVal(), 0);
}

TEST(NumberDialContainer, LayoutOfTheFieldAndArrows) {
  auto d = dial({0, 255});
  EXPECT_EQ(d->size(), QSize(50, 27));
  EXPECT_EQ(d->efield()->geometry(), QRect(3, 4, 30, 20));
  EXPECT_EQ(d->efield()->inputMask(), QStringLiteral("###"));
  EXPECT_FALSE(d->efield()->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(d->upArrow()->autoRepeat());
}

}  // namespace
