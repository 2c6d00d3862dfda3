#include "ui/WindowHelpers.h"

#include "common/Globals.h"
#include "platform/win32/Comctl32.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/HeldKeys.h"
#include "ui/GlobalsUi.h"
#include "ui/ThemedButton.h"
#include "ui/controls/ToolTip2.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CheckRegion, OverlapButNotSharedEdges) {
  struct Row {
    qint64 a[4];
    qint64 b[4];
    bool overlap;
  };
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  const Row rows[] = {
      {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // shared edge
      {{0, 0, 10, 10}, {0, 10, 10, 10}, false},
      {{0, 0, 10, 10}, {9, 9, 10, 10}, true},
      {{0, 0, 10, 10}, {5, 5, 0, 0}, true},  // an empty rectangle inside
      {{0, 0, 10, 10}, {-5, -5, 5, 20}, false},
      {{0, 0, 10, 10}, {-5, -5, 6, 6}, true},
      {{0, 0, 10, 10}, {20, 20, 5, 5}, false},
      // Extremes must neither wrap nor trap.
      {{kMax - 5, 0, 10, 10}, {kMin, 0, 10, 10}, false},
      {{kMax - 5, 0, kMax, 10}, {kMax - 1, 0, 1, 10}, true},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Globals::CheckRegion(r.a[0], r.a[1], r.a[2], r.a[3], r.b[0], r.b[1], r.b[2], r.b[3]), r.overlap)
        << r.b[0] << "," << r.b[1];
    EXPECT_EQ(Globals::CheckRegion(r.b[0], r.b[1], r.b[2], r.b[3], r.a[0], r.a[1], r.a[2], r.a[3]), r.overlap);
  }
}

class MainWindowHelpers : public ::testing::Test {
 protected:
  void TearDown() override {
    if (Main* main = Main::existing()) main->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Globals::cascadingMinimize = false;
  }
};

TEST_F(MainWindowHelpers, DisplayScaleIsOneWithoutARoomViewAndAtNinetySixDpi) {
  EXPECT_DOUBLE_EQ(Globals::WinDpiScale(), 1.0);  // no main window
  Main* main = Main::instance();
  EXPECT_DOUBLE_EQ(Globals::WinDpiScale(), 1.0);  // no container
  main->ChatEnvironment1 = new ChatEnvironment(main);
  ASSERT_DOUBLE_EQ(main->devicePixelRatioF(), 1.0);
  EXPECT_DOUBLE_EQ(Globals::WinDpiScale(), 1.0);
  delete main->ChatEnvironment1->bg;
  main->ChatEnvironment1->bg = nullptr;
  EXPECT_DOUBLE_EQ(Globals::WinDpiScale(), 1.0);
}

TEST_F(MainWindowHelpers, AToolWindowIsOwnedWithoutMovingOrActivating) {
  Main* main = Main::instance();
  QWidget tool;
  tool.setGeometry(100, 120, 300, 200);
  Globals::MakeOwnedByMain(&tool);
  ASSERT_NE(tool.windowHandle(), nullptr);
  EXPECT_EQ(tool.windowHandle()->transientParent(), main->windowHandle());
  EXPECT_EQ(tool.geometry(), QRect(100, 120, 300, 200));
  EXPECT_FALSE(tool.isVisible());
  Globals::MakeOwnedByMain(nullptr);
}

TEST_F(MainWindowHelpers, AMinimizedMainWindowComesBackForAChildUnlessCascading) {
  Main* main = Main::instance();
  main->showMinimized();
  Globals::cascadingMinimize = true;
  Globals::EnsureMainVisibleWithChild();
  EXPECT_TRUE(main->isMinimized());
  Globals::cascadingMinimize = false;
  Globals::EnsureMainVisibleWithChild();
  EXPECT_FALSE(main->isMinimized());
  EXPECT_TRUE(main->isVisible());
}

TEST_F(MainWindowHelpers, FocusReturnsToTheMainWindowOnlyWhenNotMinimized) {
  Main* main = Main::instance();
  main->showMinimized();
  Globals::RestoreMainFocusOnClose();
  EXPECT_TRUE(main->isMinimized());

  main->showNormal();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(EventLoopWait::until([&] { return QApplication::activeWindow() == &other; }));
  Globals::RestoreMainFocusOnClose();
  EXPECT_TRUE(EventLoopWait::until([&] { return QApplication::activeWindow() == main; }));
}

TEST(CloseHelpTag, EmptiesTheRoomTooltipAndIgnoresAMissingOne) {
  Globals::AuthorSpotTip = nullptr;
  Globals::CloseHelpTag();  // no tip: nothing happens

  QWidget canvas;
  Globals::AuthorSpotTip = ToolTip2::Create(&canvas);
  ToolTip2& tip = *Globals::AuthorSpotTip;
  tip.setTitle(QStringLiteral("Spot 4"));
  tip.setText(QStringLiteral("Door to the garden"));
  Globals::CloseHelpTag();
  EXPECT_EQ(tip.Title(), QString());
  EXPECT_EQ(tip.Text(), QString());
  const auto view = Win32::InspectTooltip(tip.Handle());
  ASSERT_TRUE(view.has_value());
  EXPECT_TRUE(view->title.empty());
  EXPECT_TRUE(view->tools.empty());
  Globals::AuthorSpotTip = nullptr;
}

TEST(FlipButtons, SwapsLeftEdgesAndSetsHeights) {
  QWidget dialog;
  QPushButton ok(&dialog);
  QPushButton cancel(&dialog);
  ok.setGeometry(200, 150, 80, 30);
  cancel.setGeometry(100, 155, 90, 20);
  Globals::flipcancelbuttonwithokbutton(&ok, &cancel);
  EXPECT_EQ(ok.geometry(), QRect(100, 150, 80, 23));
  EXPECT_EQ(cancel.geometry(), QRect(200, 155, 90, 23));
}

class DialogKeys : public ::testing::Test {
 protected:
  DialogKeys() {
    ok.Default = true;
    cancel.Cancel = true;
    QObject::connect(&ok, &ThemedButton::Action, [this] { ++okPushed; });
    QObject::connect(&cancel, &ThemedButton::Action, [this] { ++cancelPushed; });
    QObject::connect(&plain, &QPushButton::clicked, [this] { ++plainPushed; });
  }
  static QString key(int code) { return QString(QChar(code)); }

  QWidget dialog;
  QPushButton plain{&dialog};  // not theme-drawn: never chosen
  ThemedButton ok{&dialog};
  ThemedButton cancel{&dialog};
  int okPushed = 0;
  int cancelPushed = 0;
  int plainPushed = 0;
};

TEST_F(DialogKeys, ReturnEnterAndEscPushTheirButtons) {
  EXPECT_TRUE(Globals::DialogKey(&dialog, key(13)));
  EXPECT_TRUE(Globals::DialogKey(&dialog, key(3)));
  EXPECT_EQ(okPushed, 2);
  EXPECT_TRUE(Globals::DialogKey(&dialog, key(27)));
  EXPECT_EQ(cancelPushed, 1);
  EXPECT_FALSE(Globals::DialogKey(&dialog, QStringLiteral("a")));
  EXPECT_FALSE(Globals::DialogKey(&dialog, QString()));
  EXPECT_FALSE(Globals::DialogKey(nullptr, key(13)));
  EXPECT_EQ(okPushed + cancelPushed, 3);
  EXPECT_EQ(plainPushed, 0);
}

TEST_F(DialogKeys, ShortcutModifiersMakeItNoAnswer) {
  for (Qt::KeyboardModifiers held :
       {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::MetaModifier)}) {
    HeldKeys keys({}, held);
    EXPECT_FALSE(Globals::DialogKey(&dialog, key(13)));
    EXPECT_FALSE(Globals::DialogKey(&dialog, key(27)));
  }
  {
    HeldKeys keys({}, Qt::ShiftModifier);
    EXPECT_TRUE(Globals::DialogKey(&dialog, key(13)));
  }
  EXPECT_EQ(okPushed, 1);
  EXPECT_EQ(cancelPushed, 0);
}

TEST_F(DialogKeys, DisabledOrHiddenButtonsDoNotQualify) {
  ok.setEnabled(false);
  EXPECT_FALSE(Globals::DialogKey(&dialog, key(13)));
  ok.setEnabled(true);
  ok.hide();
  EXPECT_FALSE(Globals::DialogKey(&dialog, key(13)));
  EXPECT_EQ(okPushed, 0);

  // The first qualifying button in the window's order wins.
  ThemedButton second(&dialog);
  second.Default = true;
  int secondPushed = 0;
  QObject::connect(&second, &ThemedButton::Action, [&] { ++secondPushed; });
  ok.show();
  EXPECT_TRUE(Globals::DialogKey(&dialog, key(13)));
  EXPECT_EQ(okPushed, 1);
  EXPECT_EQ(secondPushed, 0);
}

TEST(SystemWindows, NoPlayerWindowMeansNothingPlaying) {
  EXPECT_EQ(Globals::iTunesSong(), QStringLiteral("Nothing"));
  EXPECT_EQ(Globals::MacARPoolPush(), nullptr);
}

}  // namespace
