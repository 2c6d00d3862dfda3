#include "platform/keyboard/Keyboard.h"
#include "tests/support/HeldKeys.h"
#include "ui/ThemedBevelButton.h"
#include "ui/controls/TexAreaSearch.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A bar searching a text area, with the beeps counted instead of sounded.
class TexAreaSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = TexAreaSearch::Beep();
    TexAreaSearch::Beep() = [this] { ++beeps; };
    bar->aTextfield = area.get();
  }
  void TearDown() override { TexAreaSearch::Beep() = saved; }

  void start(const QString& text, const QString& find, int caret = 0) {
    area->setPlainText(text);
    QTextCursor c = area->textCursor();
    c.setPosition(caret);
    area->setTextCursor(c);
    bar->search()->setText(find);
  }
  // Selection as (first, last) character, as the cases count them.
  std::pair<int, int> selected() const {
    const QTextCursor c = area->textCursor();
    return {c.selectionStart(), c.selectionEnd() - 1};
  }

  std::unique_ptr<QTextEdit> area = std::make_unique<QTextEdit>();
  std::unique_ptr<TexAreaSearch> bar = std::make_unique<TexAreaSearch>();
  std::function<void()> saved;
  int beeps = 0;
};

using Sel = std::pair<int, int>;

TEST_F(TexAreaSearchTest, ForwardIgnoresCaseAndNeverWraps) {
  start(QStringLiteral("xABCx abc"), QStringLiteral("abc"));
  bar->searchnext();
  EXPECT_EQ(selected(), Sel(1, 3));
  bar->searchnext();
  EXPECT_EQ(selected(), Sel(6, 8));
  bar->searchnext();
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(selected(), Sel(6, 8));
  bar->searchprevious();
  EXPECT_EQ(selected(), Sel(1, 3));
  bar->searchprevious();
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(selected(), Sel(1, 3));
}

TEST_F(TexAreaSearchTest, AnOccurrenceAtTheCaretIsPassedOverForward) {
  start(QStringLiteral("abc abc"), QStringLiteral("abc"));
  bar->searchnext();
  EXPECT_EQ(selected(), Sel(4, 6));
  bar->searchprevious();
  EXPECT_EQ(selected(), Sel(0, 2));
}

TEST_F(TexAreaSearchTest, OverlappingOccurrencesCount) {
  start(QStringLiteral("aaaa"), QStringLiteral("aa"));
  bar->searchnext();
  EXPECT_EQ(selected(), Sel(1, 2));
  bar->searchnext();
  EXPECT_EQ(selected(), Sel(2, 3));
  bar->searchnext();
  EXPECT_EQ(beeps, 1);
  start(QStringLiteral("aaaa"), QStringLiteral("aa"), 3);
  bar->searchprevious();
  EXPECT_EQ(selected(), Sel(2, 3));
}

TEST_F(TexAreaSearchTest, NothingToFindBeepsAndKeepsTheSelection) {
  start(QString(), QStringLiteral("abc"));
  bar->searchnext();
  bar->searchprevious();
  EXPECT_EQ(beeps, 2);
  start(QStringLiteral("abc"), QString(), 1);
  bar->searchnext();
  bar->searchprevious();
  EXPECT_EQ(beeps, 4);
  EXPECT_EQ(area->textCursor().position(), 1);
  EXPECT_FALSE(area->textCursor().hasSelection());
  bar->aTextfield = nullptr;
  bar->searchnext();
  EXPECT_EQ(beeps, 4);
}

TEST_F(TexAreaSearchTest, ReturnAndTheArrowsChooseTheDirection) {
  start(QStringLiteral("ab ab ab"), QStringLiteral("ab"));
  QTest::keyClick(bar->search(), Qt::Key_Return);
  EXPECT_EQ(selected(), Sel(3, 4));
  EXPECT_EQ(bar->search()->text(), QStringLiteral("ab"));
  QTest::keyClick(bar->search(), Qt::Key_Enter);
  EXPECT_EQ(selected(), Sel(6, 7));
  {
    HeldKeys shift({}, Qt::ShiftModifier);
    QTest::keyClick(bar->search(), Qt::Key_Return, Qt::ShiftModifier);
  }
  EXPECT_EQ(selected(), Sel(3, 4));
  emit bar->BevelButton1()->Action();
  EXPECT_EQ(selected(), Sel(0, 1));
  emit bar->BevelButton2()->Action();
  EXPECT_EQ(selected(), Sel(3, 4));
  EXPECT_EQ(bar->BevelButton2()->Caption(), QString::fromUtf8("\u25BC"));
}

TEST_F(TexAreaSearchTest, PlainTextAreasAreSearchedToo) {
  QPlainTextEdit plain;
  plain.setPlainText(QStringLiteral("one Two two"));
  bar->aTextfield = &plain;
  bar->search()->setText(QStringLiteral("two"));
  bar->searchnext();
  EXPECT_EQ(plain.textCursor().selectionStart(), 4);
  EXPECT_EQ(plain.textCursor().selectedText(), QStringLiteral("Two"));
}

TEST_F(TexAreaSearchTest, TheFieldTakesTheWidthTheHostGives) {
  bar->show();
  for (int w : {260, 182, 200}) {
    bar->resize(w, 22);
    EXPECT_EQ(bar->search()->width(), w - 45);
    EXPECT_EQ(bar->BevelButton2()->geometry(), QRect(w - 42, 0, 18, 22));
    EXPECT_EQ(bar->BevelButton1()->geometry().right(), w - 3);
  }
}

}  // namespace
