#include "windows/CustomizeToolbarWin.h"

#include "common/Strings.h"
#include "tests/common/PrefTestFixture.h"
#include "tests/support/FileReadBack.h"
#include "ui/PrefToolbar.h"
#include "ui/ThemedBevelButton.h"
#include "ui/toolbar/MainToolbar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window over a toolbar of the default layout, in a fresh settings
// folder, with the small-icons re-layout done as the main window does it.
class CustomizeToolbarWinTest : public PrefTest {
 protected:
  void SetUp() override {
    PrefTest::SetUp();
    bar = std::make_unique<MainToolbar>();
    bar->resize(800, 42);
    Pref::ToolbarReset(bar->buttons);
    bar->show();
  }
  void TearDown() override {
    if (win) win->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bar.reset();
    PrefTest::TearDown();
  }
  CustomizeToolbarWin* open() {
    CustomizeToolbarWin::Host host;
    host.toolbar = bar.get();
    host.operatorMenu = [this] { return oper; };
    host.toggleToolBar = [this] {
      bar->iconSize = Pref::toolbarSmallIcons ? 22 : 32;
      bar->resize(bar->width(), Pref::toolbarSmallIcons ? 30 : 42);
    };
    win = CustomizeToolbarWin::Instance(host);
    return win;
  }
  static QStringList rows(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
  }
  QStringList names() const {
    QStringList out;
    for (const auto& b : bar->buttons) out << b.name;
    return out;
  }
  QByteArray saved() const { return FileReadBack::bytes(file(QStringLiteral("Tool Bar2"))); }
  static QStringList spacing() { return {Strings::separator(), Strings::space(), Strings::flexablespace()}; }

  std::unique_ptr<MainToolbar> bar;
  CustomizeToolbarWin* win = nullptr;
  bool oper = false;
};

TEST_F(CustomizeToolbarWinTest, ListsSplitTheTableBetweenToolbarAndAvailable) {
  bar->buttons.clear();
  open();
  EXPECT_TRUE(rows(win->current()).isEmpty());
  const auto table = Pref::ToolbarButtonList();
  EXPECT_EQ(rows(win->available()), spacing() + table.keys());
  win->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  for (auto it = table.cbegin(); it != table.cend(); ++it) bar->buttons.emplace_back(it.key(), it.value());
  bar->buttons.emplace_back(QStringLiteral("-"), QString());
  bar->buttons.emplace_back(QStringLiteral("~"), QString());
  bar->buttons.emplace_back(QStringLiteral("Mystery"), QStringLiteral("../x"));
  open();
  EXPECT_EQ(rows(win->available()), spacing());
  const QStringList cur = rows(win->current());
  EXPECT_EQ(cur.mid(22), (QStringList{Strings::separator(), Strings::flexablespace(), QStringLiteral("Mystery")}));
}

TEST_F(CustomizeToolbarWinTest, SelectionEnablesTheButtons) {
  open();
  EXPECT_FALSE(win->deleteButton()->isEnabled());
  EXPECT_FALSE(win->add()->isEnabled());
  struct Row {
    int row;
    bool del, up, down;
  };
  for (const Row& r : {Row{0, true, false, true}, Row{16, true, true, false}, Row{5, true, true, true}}) {
    win->current()->setCurrentRow(r.row);
    EXPECT_EQ(win->deleteButton()->isEnabled(), r.del) << r.row;
    EXPECT_EQ(win->moveup()->isEnabled(), r.up) << r.row;
    EXPECT_EQ(win->movedown()->isEnabled(), r.down) << r.row;
  }
  win->available()->setCurrentRow(3);
  EXPECT_TRUE(win->add()->isEnabled());
  win->available()->clearSelection();
  EXPECT_FALSE(win->add()->isEnabled());
}

TEST_F(CustomizeToolbarWinTest, AddCopiesSpacingAndMovesButtonsAndSavesAtOnce) {
  open();
  win->available()->setCurrentRow(0);
  for (int i = 0; i < 3; ++i) win->add_Action();
  EXPECT_EQ(names().mid(0, 3), (QStringList{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}));
  EXPECT_EQ(win->available()->currentRow(), 0);
  EXPECT_EQ(win->available()->item(0)->text(), Strings::separator());

  const int last = win->available()->count() - 1;
  const QString moved = win->available()->item(last)->text();
  win->current()->setCurrentRow(2);
  win->available()->setCurrentRow(last);
  win->add_Action();
  EXPECT_EQ(names().at(2), moved);
  EXPECT_EQ(win->available()->currentRow(), win->available()->count() - 1);
  EXPECT_FALSE(rows(win->available()).contains(moved));
  // The file holds the toolbar's ids, in order.
  std::vector<tBarItem> reloaded;
  Pref::ToolbarLoad(reloaded);
  QStringList reloadedNames;
  for (const auto& b : reloaded) reloadedNames << b.name;
  EXPECT_EQ(reloadedNames, names());
}

TEST_F(CustomizeToolbarWinTest, RemoveGivesButtonsBackAndDropsSpacing) {
  open();
  const QStringList before = rows(win->available());
  win->current()->setCurrentRow(11);  // the flexible space
  win->delete_Action();
  EXPECT_EQ(rows(win->available()), before);
  EXPECT_FALSE(names().contains(QStringLiteral("~")));
  EXPECT_EQ(win->current()->currentRow(), 11);

  win->current()->setCurrentRow(0);
  win->delete_Action();
  EXPECT_EQ(rows(win->available()).last(), Strings::goback());
  EXPECT_EQ(win->available()->currentRow(), win->available()->count() - 1);
  EXPECT_FALSE(win->available()->item(win->available()->count() - 1)->icon().isNull());
  EXPECT_NE(names().first(), Strings::goback());

  win->current()->setCurrentRow(win->current()->count() - 1);
  win->delete_Action();
  EXPECT_EQ(win->current()->currentRow(), win->current()->count() - 1);
}

TEST_F(CustomizeToolbarWinTest, MovesRestoreAndResetWritesTheDefaultLayout) {
  open();
  win->current()->setCurrentRow(0);
  win->movedown_Action();
  EXPECT_EQ(names().at(1), Strings::goback());
  EXPECT_EQ(win->current()->currentRow(), 1);
  win->moveup_Action();
  EXPECT_EQ(names().at(0), Strings::goback());

  win->available()->setCurrentRow(0);
  win->add_Action();
  win->delete1_Action();
  EXPECT_EQ(bar->buttons.size(), 17u);
  EXPECT_EQ(rows(win->current()).size(), 17);
  EXPECT_EQ(saved().size(), 109);
  EXPECT_TRUE(
      saved().startsWith(QByteArray("\x04"
                                    "back\x07"
                                    "forward\x01-")));
  EXPECT_TRUE(win->current()->selectedItems().isEmpty());
  EXPECT_TRUE(win->available()->selectedItems().isEmpty());
}

TEST_F(CustomizeToolbarWinTest, DragReorderRebuildsFromTheNewOrder) {
  open();
  auto* model = win->current()->model();
  ASSERT_TRUE(model->moveRow(QModelIndex(), 0, QModelIndex(), 3));
  EXPECT_EQ(rows(win->current()).at(2), Strings::goback());
  EXPECT_EQ(names().at(2), Strings::goback());
  std::vector<tBarItem> reloaded;
  Pref::ToolbarLoad(reloaded);
  EXPECT_EQ(reloaded.at(2).iconname, QStringLiteral("back"));
}

TEST_F(CustomizeToolbarWinTest, AuthoringFollowsTheOperatorMenuAndSmallIconsRelayOut) {
  bar->buttons.emplace_back(Strings::authoringmode(), QStringLiteral("author"));
  open();
  win->current()->setCurrentRow(0);
  win->movedown_Action();
  EXPECT_FALSE(bar->GetButtonByName(Strings::authoringmode())->enabled);
  oper = true;
  win->moveup_Action();
  EXPECT_TRUE(bar->GetButtonByName(Strings::authoringmode())->enabled);

  EXPECT_FALSE(win->small()->isChecked());
  win->small()->click();
  EXPECT_TRUE(Pref::toolbarSmallIcons);
  EXPECT_EQ(bar->height(), 30);
  EXPECT_EQ(bar->padding(), 4);
  win->small()->click();
  EXPECT_EQ(bar->height(), 42);
}

TEST_F(CustomizeToolbarWinTest, OneWindowWithAFixedWidth) {
  CustomizeToolbarWin* first = open();
  first->show();
  EXPECT_EQ(open(), first);
  EXPECT_EQ(first->minimumSize(), QSize(579, 280));
  EXPECT_EQ(first->maximumSize(), QSize(579, 32000));
  first->resize(579, 400);
  EXPECT_EQ(first->current()->height(), 198 + 80);
  EXPECT_EQ(first->small()->y(), 280 + 80);
}

}  // namespace
