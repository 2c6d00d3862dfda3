// Favourites categories, their list and the macro file.
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "props/bag/PropCatagory.h"
#include "tests/props/PropBagTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using BagBuilder::Entry;
using BagBuilder::Record;

class Favourites : public BagStoreTest {
 protected:
  // A bag of props 1..n (checksum 10 + id), with these extra files.
  void OpenWith(int n, const std::vector<std::pair<QString, QByteArray>>& files = {}) {
    std::vector<BagBuilder::Prop> props;
    for (int i = 1; i <= n; ++i) props.push_back({i, std::uint32_t(10 + i), Record("p", 0, 4 + i)});
    BagBuilder::WriteBag(BagPath(), props);
    for (const auto& [name, bytes] : files) BagBuilder::WriteFile(InBag(name), bytes);
    Open();
  }
  static PropCatagory& Category(std::size_t i) { return *PropM::PropCatagories.at(i); }
  static QStringList Names() {
    QStringList names;
    for (const auto& c : PropM::PropCatagories) names.append(c->name);
    return names;
  }
};

TEST_F(Favourites, CategoryFileLoadsWholeEntriesUnsigned) {
  const QByteArray entries = Entry(5, 1, 0x80000000u, 16) + Entry(5, 2, 0, 0x80000000u);
  OpenWith(0, {{QStringLiteral("2-Hats.favs"), entries + QByteArray(8, '\x01')}});
  ASSERT_EQ(PropM::PropCatagories.size(), 3u);
  PropCatagory& hats = Category(2);
  EXPECT_EQ(hats.name, QStringLiteral("Hats"));
  EXPECT_EQ(hats.propCount(), 1);
  EXPECT_EQ(hats.catStart[0], 2147483648LL);
  EXPECT_EQ(hats.catLen[1], 2147483648u);
  EXPECT_EQ(hats.FindProp(5), 0);
  EXPECT_TRUE(hats.ContainsProp(5, 2));
  EXPECT_FALSE(hats.ContainsProp(5, 3));
  EXPECT_EQ(Category(0).propCount(), -1);
  EXPECT_EQ(PropM::CountFavProps(), 2);
  EXPECT_EQ(PropM::GetFavPropLength(), 40u);
}

TEST_F(Favourites, ListOrderFollowsTheNumbersAndSharedNumbersAreRenumbered) {
  OpenWith(0, {{QStringLiteral("3-Hats.favs"), {}},
               {QStringLiteral("1-Shoes.favs"), {}},
               {QStringLiteral("10-Wigs.favs"), {}},
               {QStringLiteral("Favs.temp"), {}},
               {QStringLiteral("x-No.favs"), {}}});
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("Trash"), QStringLiteral("Bag"), QStringLiteral("Shoes"),
                                  QStringLiteral("Hats"), QStringLiteral("Wigs")}));
  EXPECT_TRUE(QFile::exists(InBag(QStringLiteral("10-Wigs.favs"))));

  ClosePropBagForTest();
  for (const char* name : {"3-Hats.favs", "1-Shoes.favs", "10-Wigs.favs"})
    QFile::remove(InBag(QString::fromLatin1(name)));
  BagBuilder::WriteFile(InBag(QStringLiteral("2-A.favs")), Entry(1, 11, 0, 49));
  BagBuilder::WriteFile(InBag(QStringLiteral("2-B.favs")), Entry(1, 11, 0, 49));
  Open();
  EXPECT_EQ(Names().mid(2), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  EXPECT_TRUE(QFile::exists(InBag(QStringLiteral("2-A.favs"))));
  EXPECT_TRUE(QFile::exists(InBag(QStringLiteral("3-B.favs"))));
  EXPECT_EQ(Category(3).propCount(), 0);
}

TEST_F(Favourites, EditsTakeTheBagsEntryAndResaveWritesMemory) {
  OpenWith(4, {{QStringLiteral("2-Hats.favs"), {}}});
  PropCatagory& hats = Category(2);
  EXPECT_TRUE(hats.SaveProp(1, 0, true));
  EXPECT_TRUE(hats.SaveProp(1, 0, true));  // no duplicate check here
  EXPECT_FALSE(hats.SaveProp(99, 0, true));
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")), Entry(1, 11, 0, 49) + Entry(1, 11, 0, 49));
  hats.InsertProp(0, 2, 0, true);
  EXPECT_EQ(hats.catID, (std::vector<std::int32_t>{2, 1, 1}));
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")).left(16), Entry(2, 12, 49, 50));
  EXPECT_THROW(hats.InsertProp(5, 3, 0, false), OutOfBoundsException);
  hats.RemoveProp(1);
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")).size(), 48);  // memory only until Resave
  hats.Resave();
  EXPECT_EQ(hats.lastResaveCode(), 0);
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")), Entry(2, 12, 49, 50) + Entry(1, 11, 0, 49));
  EXPECT_FALSE(QFile::exists(InBag(QStringLiteral("2-Hats.favs.tmp"))));
  hats.ReplacePropInPlace(1, 4, 0);
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")).mid(16), Entry(4, 14, 49 + 50 + 51, 52));
  hats.ReplacePropInPlace(-1, 3, 0);
  hats.ReplacePropInPlace(2, 3, 0);
  EXPECT_EQ(hats.catID, (std::vector<std::int32_t>{2, 4}));
  // After a Resave the category still appends to its file.
  EXPECT_TRUE(hats.SaveProp(3, 13, true));
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")).size(), 48);
}

TEST_F(Favourites, AFailedResaveKeepsTheOldFileAndReportsItsCode) {
  OpenWith(2, {{QStringLiteral("2-Hats.favs"), Entry(1, 11, 0, 49)}});
  PropCatagory& hats = Category(2);
  hats.InsertProp(1, 2, 0, false);
  PropM::BagCrashPoint = [] { throw IOException(QStringLiteral("disk gone"), 28); };
  hats.Resave();
  PropM::BagCrashPoint = nullptr;
  EXPECT_EQ(hats.lastResaveCode(), 28);
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")), Entry(1, 11, 0, 49));
  EXPECT_FALSE(QFile::exists(InBag(QStringLiteral("2-Hats.favs.tmp"))));
  EXPECT_EQ(mMessages.last(), QStringLiteral("Error resaving prop category 'Hats'\n\ncode: 28"));
  EXPECT_TRUE(Logged(QStringLiteral("Resave of category 'Hats' failed, code 28")));
  ASSERT_TRUE(hats.PropStream);  // open on the old file again
  hats.Resave();
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")).size(), 32);
}

TEST_F(Favourites, AnUnreadCategoryIsNeverWrittenOver) {
  const QByteArray precious = Entry(1, 11, 0, 49) + Entry(2, 12, 49, 50);
  BagBuilder::WriteBag(BagPath(), {});
  BagBuilder::WriteFile(InBag(QStringLiteral("2-Hats.favs")), precious);
  PropM::BagOpenRefused = [](const QString& path) { return path.endsWith(QStringLiteral("2-Hats.favs")); };
  Open();
  PropM::BagOpenRefused = nullptr;
  PropCatagory& hats = Category(2);
  EXPECT_TRUE(hats.loadFailed());
  EXPECT_FALSE(hats.SaveProp(1, 0, true));
  hats.Resave();
  EXPECT_EQ(BagFile(QStringLiteral("2-Hats.favs")), precious);
  EXPECT_TRUE(Logged(QStringLiteral("category 'Hats' was not read at opening")));
}

TEST_F(Favourites, RenameBuildsTheNumberedName) {
  OpenWith(0, {{QStringLiteral("2-Hats.favs"), {}}, {QStringLiteral("4-Wigs.favs"), {}}});
  PropCatagory& hats = Category(2);
  EXPECT_EQ(hats.Rename(QStringLiteral("Caps"), 3), QStringLiteral("Caps"));
  EXPECT_TRUE(QFile::exists(InBag(QStringLiteral("3-Caps.favs"))));
  EXPECT_FALSE(QFile::exists(InBag(QStringLiteral("2-Hats.favs"))));
  EXPECT_EQ(hats.Rename(QStringLiteral("caps"), 3), QStringLiteral("Caps"));  // case only: unchanged
  EXPECT_EQ(hats.Rename(QStringLiteral("Wigs"), 4), QStringLiteral("Caps"));  // taken
  EXPECT_TRUE(QFile::exists(InBag(QStringLiteral("3-Caps.favs"))));
  EXPECT_TRUE(hats.SaveProp(0, 0, true) == false);
}

TEST_F(Favourites, SaveAfterEditFollowsTheSaveMode) {
  struct Case {
    std::int8_t mode;
    std::int64_t old;
    std::vector<std::int32_t> ids;
  };
  for (const Case& c : {Case{0, 0, {1, 2, 3, 4}}, Case{0, 2, {1, 4, 3}}, Case{0, 9, {1, 2, 3, 4}},
                        Case{1, 2, {1, 2, 3, 4}}, Case{2, 2, {4, 1, 2, 3}}, Case{7, 3, {1, 2, 4}}}) {
    ClosePropBagForTest();
    QDir(BagPath()).removeRecursively();
    OpenWith(4,
             {{QStringLiteral("Quillhaven.favs"), Entry(1, 11, 0, 49) + Entry(2, 12, 49, 50) + Entry(3, 13, 99, 51)}});
    Pref::editPropSaveMode = c.mode;
    PropM::mEditingOldPropID = c.old;
    PropM::PropBagSaveAfterEdit(4, 14);
    EXPECT_EQ(PropM::mEditingOldPropID, 0);
    EXPECT_EQ(Category(1).catID, c.ids) << int(c.mode) << " " << c.old;
    Reopen();
    EXPECT_EQ(Category(1).catID, c.ids) << "on disk, mode " << int(c.mode);
  }
  Pref::editPropSaveMode = 0;
  EXPECT_FALSE(PropM::PropBagSaveFav(1, 11, true));  // already there
  PropM::CurrentCatagoryIndex = 9;
  EXPECT_THROW((void)PropM::PropBagSaveFav(1, 11, true), OutOfBoundsException);
}

TEST_F(Favourites, EmptyingTheTrashAsksFirst) {
  OpenWith(1, {{QStringLiteral("Trash.favs"), Entry(1, 11, 0, 49)}});
  int answer = 2;
  PropM::PropBagHost host = PropM::CurrentPropBagHost();
  host.askAlert = [&](const QString& message, const QString&, const QString& action, const QString&,
                      std::function<void(int)> done) {
    EXPECT_EQ(message, QStringLiteral("Empty Trash"));
    EXPECT_EQ(action, QStringLiteral("Empty"));
    done(answer);
  };
  PropM::SetPropBagHost(host);
  PropM::EmptyPropTrash();
  EXPECT_EQ(Category(0).propCount(), 0);
  EXPECT_EQ(BagFile(QStringLiteral("Trash.favs")).size(), 16);
  answer = 1;
  PropM::EmptyPropTrash();
  EXPECT_EQ(Category(0).propCount(), -1);
  EXPECT_TRUE(BagFile(QStringLiteral("Trash.favs")).isEmpty());
  EXPECT_TRUE(QFile::exists(InBag(QStringLiteral("Trash.favs"))));
}

TEST_F(Favourites, MacroFileOfOldSlotsIsMigratedOnce) {
  QByteArray old(76, '\0');
  old[0] = 1;
  old[38 + 35] = 7;  // slot 1, ninth id, low byte
  struct Case {
    qsizetype length;
    qsizetype after;
  };
  for (const Case c : {Case{0, 0}, Case{76, 84}, Case{798, 798}, Case{100, 100}}) {
    ClosePropBagForTest();
    QDir(BagPath()).removeRecursively();
    const QByteArray content = c.length == 76 ? old : QByteArray(c.length, '\x05');
    OpenWith(0, {{QStringLiteral("macro"), content}});
    const QByteArray now = BagFile(QStringLiteral("macro"));
    EXPECT_EQ(now.size(), c.after) << c.length;
    if (c.length == 76) {
      EXPECT_EQ(now.left(38), old.left(38));
      EXPECT_EQ(now.mid(38, 4), QByteArray(4, '\0'));
      EXPECT_EQ(now.mid(42, 38), old.mid(38, 38));
      EXPECT_TRUE(Logged(QStringLiteral("[macros] migrated 2 slots 38->42 (added decoID field)")));
      EXPECT_TRUE(PropM::searchMacros(&now, 7));
      Reopen();
      EXPECT_EQ(BagFile(QStringLiteral("macro")), now);
    }
  }
}

TEST_F(Favourites, MacroSearchReadsWholeSlotsFromTheEnd) {
  QByteArray buffer(84, '\0');
  qToBigEndian<qint32>(5, buffer.data() + 42 + 32);
  EXPECT_TRUE(PropM::searchMacros(&buffer, 5));
  EXPECT_FALSE(PropM::searchMacros(&buffer, 6));
  QByteArray shifted = QByteArray(6, '\0') + buffer;
  qToBigEndian<qint32>(9, shifted.data());  // in the unexamined first 6 bytes
  EXPECT_FALSE(PropM::searchMacros(&shifted, 9));
  EXPECT_TRUE(PropM::searchMacros(&shifted, 5));
  const QByteArray shortBuffer(41, '\x01');
  EXPECT_FALSE(PropM::searchMacros(&shortBuffer, 16843009));
  EXPECT_FALSE(PropM::searchMacros(nullptr, 0));
}

}  // namespace
