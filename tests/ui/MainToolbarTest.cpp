#include "common/Strings.h"
#include "graphics/InterfacePictures.h"
#include "graphics/MyPicture.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TempHome.h"
#include "ui/PrefToolbar.h"
#include "ui/controls/ToolTip2.h"
#include "ui/theme/Theme.h"
#include "ui/toolbar/MainToolbar.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

// A toolbar of the default layout, its icons solid 32 × 32 squares from the
// shared cache, at a known size, with the events it raises recorded.
class MainToolbarTest : public TempHomeTest {
 protected:
  void SetUp() override {
    Theme::SetTheme(QStringLiteral("classic"));
    for (const char* id : {"back", "forward", "userlist", "roomlist", "browser", "sounds", "paint", "door",
                           "nametagson", "smiley", "propbag", "decos", "preferences"}) {
      QImage solid(32, 32, QImage::Format_ARGB32_Premultiplied);
      solid.fill(QColor(0x20, 0x40, 0xC0));
      Globals::iconCache.insert(QString::fromLatin1(id),
                                std::make_shared<MyPicture>(solid, MyPicture::PixelFormat32bppPARGB));
    }
    bar = std::make_unique<MainToolbar>();
    QObject::connect(bar.get(), &MainToolbar::Opened, [this] { Pref::ToolbarLoad(bar->buttons); });
    QObject::connect(bar.get(), &MainToolbar::Action, [this](const QString& name) {
      actions << name;
      pressedAtAction = bar->ClickedButton() != nullptr;
    });
    QObject::connect(bar.get(), &MainToolbar::DragEnterButton,
                     [this](tBarItem* item) { drags << QStringLiteral("enter ") + item->name; });
    QObject::connect(bar.get(), &MainToolbar::DragExitButton,
                     [this](tBarItem* item) { drags << QStringLiteral("exit ") + item->name; });
    QObject::connect(bar.get(), &MainToolbar::DropObjectButton, [this](tBarItem* item, const QMimeData* m) {
      drags << QStringLiteral("drop ") + item->name + QLatin1Char(' ') + m->text();
    });
    bar->resize(800, 42);
    bar->show();
  }
  void TearDown() override {
    bar.reset();
    Globals::iconCache.clear();
  }

  // Left edge of the n-th item's cell after a redraw.
  int cell(std::size_t n) const { return bar->buttons[n].offset; }
  QColor pixel(int x, int y) const { return QColor::fromRgba(bar->buffer().pixel(x, y)); }

  std::unique_ptr<MainToolbar> bar;
  QStringList actions;
  QStringList drags;
  bool pressedAtAction = false;
};

TEST_F(MainToolbarTest, OpensWithTheDefaultLayoutAndLaysOutItsCells) {
  ASSERT_EQ(bar->buttons.size(), 17u);
  EXPECT_EQ(bar->buttons[0].name, Strings::goback({}));
  EXPECT_EQ(bar->padding(), 5);
  // 13 buttons and 3 separators of 5 leave the flexible space 239.
  EXPECT_EQ(bar->CalculateFlexSpace(11), 239);
  EXPECT_EQ(cell(0), 0);
  EXPECT_EQ(cell(2), 84);  // first separator
  EXPECT_EQ(cell(3), 89);  // the button after it
  EXPECT_EQ(cell(12), 89 + 5 * 42 + 5 + 42 * 2 + 239);
  EXPECT_EQ(bar->buffer().size(), QSize(800, 42));
}

TEST_F(MainToolbarTest, PaddingFollowsHeightAndIconSize) {
  struct Row {
    int height, iconSize, padding;
  };
  for (const Row& r : {Row{42, 32, 5}, Row{41, 32, 4}, Row{30, 22, 4}}) {
    bar->iconSize = r.iconSize;
    bar->resize(800, r.height);
    EXPECT_EQ(bar->padding(), r.padding) << r.height;
  }
}

TEST_F(MainToolbarTest, FlexibleSpacesShareTheLeftoverAndNeverGoNegative) {
  bar->buttons.insert(bar->buttons.begin() + 12, tBarItem(QStringLiteral("~"), QString()));
  EXPECT_EQ(bar->CalculateFlexSpace(11), 119);
  EXPECT_EQ(bar->CalculateFlexSpace(12), 119);
  bar->resize(300, 42);
  EXPECT_LE(bar->CalculateFlexSpace(11), 0);
  bar->reDraw();
  EXPECT_EQ(cell(13), cell(11));  // both flexible cells have no width
}

TEST_F(MainToolbarTest, PaintsTheGradientSeparatorsAndDimsDisabledIcons) {
  bar->buttons.insert(bar->buttons.begin() + 11, tBarItem(QStringLiteral("zzz"), QStringLiteral("zzz")));
  bar->reDraw();
  const QColor top = pixel(400, 0);
  const QColor bottom = pixel(400, 41);
  EXPECT_NEAR(top.red(), 0xE8, 3);
  EXPECT_NEAR(bottom.red(), 0xC8, 6);
  // The first separator: white column right of the cell's middle, black left.
  const int c = cell(2) + 2;  // truncated middle of the 5-wide cell
  EXPECT_GT(pixel(c, 21).red(), pixel(400, 21).red());
  EXPECT_LT(pixel(c - 1, 21).red(), pixel(400, 21).red());
  // An icon sits at cell + padding; disabled it shows at 30 % over the band.
  EXPECT_EQ(pixel(5, 5).rgb(), QColor(0x20, 0x40, 0xC0).rgb());
  bar->ButtonEnabled(Strings::goback({}), false);
  const QColor dim = pixel(5 + 16, 20);
  EXPECT_GT(dim.red(), 0x20 + 60);
  EXPECT_FALSE(bar->GetButtonByName(Strings::goback({}))->enabled);
  EXPECT_FLOAT_EQ(bar->GetButtonByName(Strings::goback({}))->icon->Opacity(), 0.3F);
  bar->ButtonEnabled(Strings::goback({}), true);
  EXPECT_EQ(pixel(5, 5).rgb(), QColor(0x20, 0x40, 0xC0).rgb());
}

TEST_F(MainToolbarTest, DontDrawKeepsThePictureUntilTheNextRedraw) {
  const QImage before = bar->buffer().copy();
  bar->dontDraw = true;
  bar->ButtonEnabled(Strings::goback({}), false);
  EXPECT_EQ(bar->buffer(), before);
  bar->dontDraw = false;
  bar->reDraw();
  EXPECT_NE(bar->buffer(), before);
}

TEST_F(MainToolbarTest, OversizedToolbarIsClampedAndPaddingUsesTheRealHeight) {
  bar->resize(9000, 42);
  EXPECT_EQ(bar->buffer().size(), QSize(8192, 42));
  EXPECT_EQ(bar->padding(), 5);
}

TEST_F(MainToolbarTest, HidingWithNoHeightEmptiesTheListAndShowingReloadsOnce) {
  bar->hide();
  bar->resize(800, 0);
  // A hidden widget gets its resize event only when shown again; the
  // rebuild that follows the host's resize is what empties the list.
  bar->ResetBuffer();
  EXPECT_TRUE(bar->buttons.empty());
  EXPECT_TRUE(bar->buffer().isNull());
  Pref::ToolbarLoad(bar->buttons);
  bar->show();
  bar->resize(800, 42);
  EXPECT_EQ(bar->buttons.size(), 17u);
}

TEST_F(MainToolbarTest, IconIdsOnlyNameFilesInsideTheResourceFolder) {
  for (const char* id : {"../x", "", "-", "a/b", "zzz"}) {
    tBarItem item(QStringLiteral("x"), QString::fromLatin1(id));
    ASSERT_TRUE(item.icon);
    EXPECT_EQ(item.icon->Width(), 32) << id;
    EXPECT_EQ(item.icon->Pixel(10, 10).GetAlpha(), 0) << id;
  }
  // An id outside the cache is read from the resource folder.
  tBarItem trash(QStringLiteral("Trash"), QStringLiteral("trash"));
  EXPECT_EQ(trash.icon->Width(), 32);
  EXPECT_EQ(trash.icon->Pixel(16, 4).GetAlpha(), 255);
  // Cached ids share one picture: an adjustment through one shows on all.
  tBarItem a(QStringLiteral("a"), QStringLiteral("back"));
  tBarItem b(QStringLiteral("b"), QStringLiteral("back"));
  EXPECT_EQ(a.icon.get(), b.icon.get());
}

TEST_F(MainToolbarTest, ClickRaisesActionOnlyOnTheSameEnabledButton) {
  const QString back = Strings::goback({});
  EXPECT_TRUE(bar->Canvas1_MouseDown(10, 10, false));
  bar->Canvas1_MouseUp(12, 42);  // y equal to the height still hits
  EXPECT_EQ(actions, QStringList{back});
  EXPECT_TRUE(pressedAtAction);
  EXPECT_EQ(bar->ClickedButton(), nullptr);

  actions.clear();
  EXPECT_TRUE(bar->Canvas1_MouseDown(10, 10, false));
  bar->Canvas1_MouseUp(50, 10);  // the neighbour
  EXPECT_TRUE(bar->Canvas1_MouseDown(10, 10, false));
  bar->Canvas1_MouseUp(10, 43);                        // below the toolbar
  EXPECT_TRUE(bar->Canvas1_MouseDown(86, 10, false));  // a separator
  bar->Canvas1_MouseUp(86, 10);
  bar->ButtonEnabled(back, false);
  EXPECT_TRUE(bar->Canvas1_MouseDown(10, 10, false));
  bar->Canvas1_MouseUp(10, 10);
  EXPECT_TRUE(actions.isEmpty());

  EXPECT_FALSE(bar->Canvas1_MouseDown(50, 10, true));
  EXPECT_EQ(bar->ClickedButton(), nullptr);
  EXPECT_EQ(bar->ButtonMouse(10, -1), nullptr);
}

TEST_F(MainToolbarTest, HoverFadesInAndOutAndSetsTheTooltip) {
  bar->Canvas1_MouseMove(10, 10);
  EXPECT_TRUE(bar->HoverTimer()->isActive());
  EXPECT_EQ(bar->tip()->Text(), Strings::goback({}));
  tBarItem& back = bar->buttons[0];
  for (float expected : {35.0F, 70.0F, 100.0F}) {
    bar->HoverTimer_Action();
    EXPECT_FLOAT_EQ(back.highLightOpacity, expected);
  }
  EXPECT_NEAR(back.icon->Brightness(), 0.1F, 1e-6);
  EXPECT_FALSE(bar->HoverTimer()->isActive());
  EXPECT_FALSE(back.mouseOver);
  EXPECT_FLOAT_EQ(back.highLightOpacity, 100.0F);

  bar->Canvas1_MouseMove(86, 10);  // onto the separator
  EXPECT_TRUE(bar->tip()->Text().isEmpty());
  bar->Canvas1_MouseExit();
  int ticks = 0;
  while (bar->HoverTimer()->isActive() && ticks < 50) {
    bar->HoverTimer_Action();
    ++ticks;
  }
  EXPECT_EQ(ticks, 10);
  EXPECT_FLOAT_EQ(back.highLightOpacity, 0.0F);
  EXPECT_FLOAT_EQ(back.icon->Brightness(), 0.0F);
}

TEST_F(MainToolbarTest, TheTooltipFollowsThePointerAndShowsTheLabelAsPlainText) {
  const auto moveTo = [this](int x) {
    const QPointF at(x, 10);
    QMouseEvent move(QEvent::MouseMove, at, bar->Canvas1()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(bar->Canvas1(), &move);
  };
  // A window that becomes active closes any tip QToolTip shows.
  EventLoopWait::until([this] { return bar->isActiveWindow(); }, 5000);
  bar->buttons[0].name = QStringLiteral("<b>x</b>");
  bar->tip()->setInitialShowTime(0);
  moveTo(10);
  EXPECT_EQ(bar->tip()->Text(), QStringLiteral("<b>x</b>"));
  ASSERT_TRUE(EventLoopWait::until([] { return QToolTip::isVisible(); }, 5000));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;"))) << QToolTip::text().toStdString();

  moveTo(86);  // onto the separator: no text, so no tip
  EXPECT_TRUE(bar->tip()->Text().isEmpty());
  EXPECT_TRUE(EventLoopWait::until([] { return !QToolTip::isVisible(); }, 5000));
}

TEST_F(MainToolbarTest, HoverTimerRunsOnTheEventLoopAndStopsOnItsOwn) {
  bar->Canvas1_MouseMove(50, 10);
  ASSERT_TRUE(bar->HoverTimer()->isActive());
  EXPECT_EQ(bar->HoverTimer()->interval(), 8);
  EXPECT_TRUE(EventLoopWait::until([this] { return !bar->HoverTimer()->isActive(); }, 10000));
  EXPECT_FLOAT_EQ(bar->buttons[1].highLightOpacity, 100.0F);
}

TEST_F(MainToolbarTest, DisabledButtonNeverHighlights) {
  bar->ButtonEnabled(Strings::goback({}), false);
  bar->Canvas1_MouseMove(10, 10);
  bar->HoverTimer_Action();
  EXPECT_FLOAT_EQ(bar->buttons[0].highLightOpacity, 0.0F);
  EXPECT_FALSE(bar->HoverTimer()->isActive());
}

TEST_F(MainToolbarTest, DragsReportEnterBeforeExitAndDropsOnButtonsOnly) {
  EXPECT_FALSE(bar->Canvas1_DragOver(10, 10));
  EXPECT_FALSE(bar->Canvas1_DragOver(50, 10));
  bar->Canvas1_DragExit();
  const QString back = Strings::goback({});
  const QString fwd = Strings::goforward({});
  EXPECT_EQ(drags, (QStringList{QStringLiteral("enter ") + back, QStringLiteral("enter ") + fwd,
                                QStringLiteral("exit ") + back, QStringLiteral("exit ") + fwd}));
  drags.clear();
  QMimeData text;
  text.setText(QStringLiteral("hello"));
  bar->Canvas1_DropObject(&text, 86, 10);
  EXPECT_TRUE(drags.isEmpty());
  bar->Canvas1_DropObject(&text, 50, 10);
  EXPECT_EQ(drags, QStringList{QStringLiteral("drop ") + fwd + QStringLiteral(" hello")});
}

}  // namespace
