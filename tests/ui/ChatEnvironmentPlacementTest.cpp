// The room canvas kept within its container and scroll bars, the main
// window's chat row laid out under it, and the chat input's focus taken
// back while the main window is in front.
#include "common/CrashRing.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RoomCanvas.h"
#include "ui/ThemedBevelButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class ChatRowPlacement : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals::CrashRingReset();
    main = Main::instance();
    ASSERT_NE(main, nullptr);
    main->show();
    env = main->ChatEnvironment1;
    ASSERT_NE(env, nullptr);
    bodyAt(600, 600);
    env->bg->setGeometry(0, 0, 512, 384);
  }
  void TearDown() override {
    if (Main* existing = Main::existing()) existing->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The window's content at that size, the controls at their anchored places.
  void bodyAt(int width, int height) { main->centralWidget()->resize(width, height); }
  [[nodiscard]] static QStringList clampLines() {
    QStringList found;
    for (const QString& line : Globals::CrashRingEntries())
      if (line.contains(QStringLiteral("[ENVO] clamp"))) found << line;
    return found;
  }

  Main* main = nullptr;
  ChatEnvironment* env = nullptr;
};

TEST_F(ChatRowPlacement, TheDesignLayoutPutsTheRowsUnderTheCanvas) {
  EXPECT_TRUE(env->SetEnvoLocation(0, 0, false)) << "the canvas stood at its place";
  EXPECT_EQ(env->bg->pos(), QPoint(0, 0));
  EXPECT_EQ(main->population->geometry(), QRect(10, 446, 106, 24));
  EXPECT_EQ(main->StaticText2->geometry(), QRect(116, 446, 307, 24));
  EXPECT_EQ(main->btnMultiWhisper->geometry(), QRect(427, 448, 75, 20));
  EXPECT_EQ(main->TextField2->geometry(), QRect(10, 470, 430, 24));
  EXPECT_EQ(main->btnTranslate->pos(), QPoint(448, 470));
  EXPECT_EQ(main->btnEmojiPicker->pos(), QPoint(476, 470));
  EXPECT_EQ(main->hBar->y(), 446 - main->hBar->height()) << "the hidden bar still ends at the label row";
  EXPECT_TRUE(clampLines().isEmpty());
}

TEST_F(ChatRowPlacement, AShortWindowPullsTheRowsUpAndLogsTheClamp) {
  const struct {
    int mainH;
    int fieldH;
    int statusH;
    int labelTop;
    int fieldTop;
    const char* line;  // empty: nothing logged
  } cases[] = {
      {600, 24, 24, 446, 470, ""},
      {450, 24, 24, 394, 418,
       "[ENVO] clamp mainH=450 maxTop=394 maxFieldTop=422 rawTop=446 labelTop=394 fieldTop=418 labelH=24 "
       "fieldH=24 envTop=62 envH=376 bgTop=0 bgH=384"},
      {450, 40, 24, 382, 406,
       "[ENVO] clamp mainH=450 maxTop=394 maxFieldTop=406 rawTop=446 labelTop=382 fieldTop=406 labelH=24 "
       "fieldH=40 envTop=62 envH=376 bgTop=0 bgH=384"},
      // Heights outside 1..200 count as 24.
      {600, 24, 250, 446, 470, ""},
      {600, 24, 0, 446, 470, ""},
      // Too short for both rows: the label row stays at the top.
      {100, 80, 24, 0, 24,
       "[ENVO] clamp mainH=100 maxTop=44 maxFieldTop=16 rawTop=446 labelTop=0 fieldTop=24 labelH=24 fieldH=80 "
       "envTop=62 envH=376 bgTop=0 bgH=384"},
  };
  for (const auto& c : cases) {
    Globals::CrashRingReset();
    bodyAt(600, c.mainH);
    main->TextField2->resize(main->TextField2->width(), c.fieldH);
    main->StaticText2->resize(main->StaticText2->width(), c.statusH);
    env->SetEnvoLocation(0, 0, false);
    EXPECT_EQ(main->StaticText2->y(), c.labelTop) << c.mainH << " " << c.fieldH;
    EXPECT_EQ(main->population->y(), c.labelTop);
    EXPECT_EQ(main->btnMultiWhisper->y(), c.labelTop + 2);
    EXPECT_EQ(main->TextField2->y(), c.fieldTop);
    EXPECT_EQ(main->StaticText2->height(), c.statusH) << "the label's own height stays";
    const QStringList lines = clampLines();
    if (*c.line) {
      ASSERT_EQ(lines.size(), 1) << c.mainH << " " << c.fieldH;
      EXPECT_TRUE(lines[0].endsWith(QString::fromLatin1(c.line))) << lines[0].toStdString();
    } else {
      EXPECT_TRUE(lines.isEmpty()) << c.mainH;
    }
  }
}

TEST_F(ChatRowPlacement, NothingIsPlacedInAWindowOrContainerTooSmall) {
  bodyAt(600, 99);
  env->bg->move(7, 9);
  const QRect field = main->TextField2->geometry();
  EXPECT_FALSE(env->SetEnvoLocation(0, 0, false));
  EXPECT_EQ(env->bg->pos(), QPoint(7, 9));
  EXPECT_EQ(main->TextField2->geometry(), field);
  bodyAt(600, 600);
  env->resize(env->width(), 0);
  EXPECT_FALSE(env->SetEnvoLocation(0, 0, false));
  EXPECT_EQ(env->bg->pos(), QPoint(7, 9));
}

TEST_F(ChatRowPlacement, TheCanvasStaysWithinTheContainerAndTheScrollBars) {
  const struct {
    QSize canvas;
    int hValue;
    int vValue;
    QPoint wanted;
    QPoint placed;
  } cases[] = {
      // Narrower than the 512 x 376 container: the far edges stop it.
      {{400, 300}, 0, 0, {200, 10}, {112, 10}},
      {{400, 300}, 0, 0, {-50, -20}, {0, 0}},
      {{400, 300}, 30, 0, {-50, 0}, {-30, 0}},
      // Wider and taller: the scroll bars' values decide, whatever is asked.
      {{700, 500}, 50, 40, {0, 0}, {-50, -40}},
      {{700, 500}, 50, 40, {100, -300}, {-50, -40}},
  };
  for (const auto& c : cases) {
    env->bg->setGeometry(QRect({0, 0}, c.canvas));
    main->hBar->setValue(c.hValue);
    main->vBar->setValue(c.vValue);
    EXPECT_EQ(env->SetEnvoLocation(c.wanted.x(), c.wanted.y(), false), c.placed == QPoint(0, 0));
    EXPECT_EQ(env->bg->pos(), c.placed) << c.wanted.x() << "," << c.wanted.y();
    EXPECT_TRUE(env->SetEnvoLocation(c.placed.x(), c.placed.y(), false)) << "asked where it stands";
    // The rows start 10 in from the canvas's visible left edge.
    const int rowLeft = std::max(0, c.placed.x()) + 10;
    EXPECT_EQ(main->TextField2->x(), rowLeft);
    EXPECT_EQ(main->population->x(), rowLeft);
    EXPECT_EQ(main->StaticText2->x(), rowLeft + main->population->width());
  }
}

TEST_F(ChatRowPlacement, ALiveResizeLeavesTheCanvasButKeepsItInReach) {
  env->bg->move(-100, 0);
  EXPECT_FALSE(env->SetEnvoLocation(-100, 0, true));
  EXPECT_EQ(env->bg->pos(), QPoint(-100, 0)) << "not moved during a live resize";
  env->bg->move(0, 400);  // below the 376-high container
  EXPECT_FALSE(env->SetEnvoLocation(0, 400, true));
  EXPECT_EQ(env->bg->pos(), QPoint(0, 0));
  env->bg->move(0, -761);  // above -(376 + 384)
  EXPECT_FALSE(env->SetEnvoLocation(0, -761, true));
  EXPECT_EQ(env->bg->pos(), QPoint(0, 0));
}

TEST_F(ChatRowPlacement, AShownScrollBarSitsBetweenTheCanvasAndTheLabelRow) {
  main->hBar->show();
  env->SetEnvoLocation(0, 0, false);
  const int labelTop = 446 + main->hBar->height();
  EXPECT_EQ(main->StaticText2->y(), labelTop);
  EXPECT_EQ(main->hBar->y(), 446);
}

TEST_F(ChatRowPlacement, AFieldOfTheRightWidthKeepsTheStatusLabelsWidth) {
  env->SetEnvoLocation(0, 0, false);
  main->StaticText2->resize(900, main->StaticText2->height());
  env->SetEnvoLocation(0, 0, false);
  EXPECT_EQ(main->StaticText2->width(), 900);
  main->TextField2->resize(100, main->TextField2->height());
  env->SetEnvoLocation(0, 0, false);
  EXPECT_EQ(main->TextField2->width(), 430);
  EXPECT_EQ(main->StaticText2->width(), 307);
}

TEST_F(ChatRowPlacement, TheChatInputTakesTheFocusBackOnlyWhileTheMainWindowIsInFront) {
  QApplication::setActiveWindow(main);
  env->bg->setFocusPolicy(Qt::StrongFocus);
  env->bg->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), env->bg);
  env->ReassertChatInputFocus();
  EXPECT_EQ(QApplication::focusWidget(), main->TextField2);
  env->ReassertChatInputFocus();  // focused already: stays
  EXPECT_EQ(QApplication::focusWidget(), main->TextField2);

  QWidget dialog;
  QLineEdit entry(&dialog);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  entry.setFocus();
  ASSERT_EQ(QApplication::focusWidget(), &entry);
  env->ReassertChatInputFocus();
  EXPECT_EQ(QApplication::focusWidget(), &entry) << "a window of its own in front keeps its focus";
}

}  // namespace
