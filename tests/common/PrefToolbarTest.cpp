#include "ui/PrefToolbar.h"

#include "tests/common/PrefTestFixture.h"
#include "tests/support/FileReadBack.h"

#include <gtest/gtest.h>

namespace {

using PrefToolbarTest = PrefTest;

QStringList ids(const std::vector<tBarItem>& items) {
  QStringList out;
  for (const auto& i : items) out << i.iconname;
  return out;
}

TEST_F(PrefToolbarTest, Vocabulary) {
  const auto list = Pref::ToolbarButtonList();
  EXPECT_EQ(list.size(), 22);
  EXPECT_EQ(list.value(QStringLiteral("Live Directory")), QStringLiteral("browser"));
  EXPECT_EQ(list.value(QString::fromUtf8("Decoration Bag\u2026")), QStringLiteral("decos"));
  EXPECT_EQ(Pref::ToolbarIconList(QStringLiteral("-")), QStringLiteral("-"));
  EXPECT_EQ(Pref::ToolbarIconList(QStringLiteral("browser")), QStringLiteral("Live Directory"));
}

TEST_F(PrefToolbarTest, DefaultLayoutWhenThereIsNoFileAndItsSavedForm) {
  std::vector<tBarItem> bar;
  Pref::ToolbarLoad(bar);
  ASSERT_EQ(bar.size(), 17u);
  EXPECT_EQ(bar[0].name, QStringLiteral("Go Back"));
  EXPECT_EQ(bar[11].name, QStringLiteral("~"));
  EXPECT_EQ(bar[11].iconname, QStringLiteral("~"));
  Pref::ToolbarLoad(bar);  // shown again while it had no height
  EXPECT_EQ(bar.size(), 17u);

  Pref::ToolbarSave(bar);
  const QByteArray f = FileReadBack::bytes(file(QStringLiteral("Tool Bar2")));
  EXPECT_EQ(f.size(), 109);
  EXPECT_TRUE(
      f.startsWith(QByteArray::fromHex("046261636b07666f72776172640"
                                       "12d")));
  EXPECT_EQ(FileReadBack::mode(file(QStringLiteral("Tool Bar2"))), 0600);
}

TEST_F(PrefToolbarTest, SavedLayoutLoadsWithCaptionsAndKeepsUnknownIds) {
  makeFolder();
  ASSERT_TRUE(FileReadBack::write(file(QStringLiteral("Tool Bar2")), QByteArray("\x04home\x01~\x06zoomin\x03xyz")));
  std::vector<tBarItem> bar{tBarItem(QStringLiteral("old"), QStringLiteral("old"))};
  Pref::ToolbarLoad(bar);
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_EQ(bar[0].name, QStringLiteral("Home"));
  EXPECT_EQ(bar[1].name, QStringLiteral("~"));
  EXPECT_EQ(bar[2].name, QStringLiteral("Larger"));
  EXPECT_EQ(bar[3].name, QStringLiteral("xyz"));
  Pref::ToolbarSave(bar);
  Pref::ToolbarLoad(bar);
  EXPECT_EQ(ids(bar), (QStringList{"home", "~", "zoomin", "xyz"}));
}

TEST_F(PrefToolbarTest, EmptyLayoutFileGivesTheDefaultAndFailedSaveKeepsTheFile) {
  Pref::ToolbarSave({});
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Tool Bar2"))).size(), 0);
  std::vector<tBarItem> bar;
  Pref::ToolbarLoad(bar);
  EXPECT_EQ(bar.size(), 17u);

  ASSERT_TRUE(QDir().mkpath(file(QStringLiteral("Tool Bar2.tmp"))));
  Pref::ToolbarSave(bar);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error saving Tool Bar2.tmp")});
  EXPECT_EQ(FileReadBack::bytes(file(QStringLiteral("Tool Bar2"))).size(), 0);
}

}  // namespace
