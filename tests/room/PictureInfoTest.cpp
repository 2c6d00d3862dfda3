// The room's picture list: ids, finding and adding entries, local names from
// picture references, removal, and the pictures of a copied spot.
#include "common/CrashRing.h"
#include "tests/room/SpotTestSupport.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace {

using PictureInfoTest = SpotTest;

std::shared_ptr<PictureInfo> entry(qint64 id, const QString& fullname, const QString& name = QString()) {
  auto p = std::make_shared<PictureInfo>();
  p->id = id;
  p->fullname = fullname;
  p->name = name.isEmpty() ? fullname : name;
  return p;
}

TEST_F(PictureInfoTest, ANewEntryTakesTheFirstFreeId) {
  const struct {
    std::vector<qint64> taken;
    qint64 expected;
  } cases[] = {{{1, 2, 3}, 4}, {{2, 3}, 1}, {{}, 1}};
  for (const auto& c : cases) {
    mRoom->PICTURES.clear();
    for (qint64 id : c.taken) mRoom->PICTURES.push_back(entry(id, QStringLiteral("x%1").arg(id)));
    PictureInfo fresh;
    fresh.SetUniqueID(*mRoom, nullptr);
    EXPECT_EQ(fresh.id, c.expected);
  }
}

TEST_F(PictureInfoTest, FindingByFullNameOrByName) {
  mRoom->PICTURES.push_back(entry(1, QStringLiteral("pic.png"), QStringLiteral("local.png")));
  EXPECT_EQ(PictureInfo::GetPicInfo(*mRoom, QStringLiteral("Pic.PNG")), mRoom->PICTURES[0]);
  // The two-text form looks at the name.
  auto made = PictureInfo::GetPicInfo(*mRoom, QStringLiteral("Pic.PNG"), QStringLiteral("Pic.PNG"));
  ASSERT_TRUE(made);
  EXPECT_NE(made, mRoom->PICTURES[0]);
  EXPECT_EQ(made->id, 2);
  EXPECT_EQ(PictureInfo::GetPicInfo(*mRoom, QStringLiteral("x"), QStringLiteral("LOCAL.png")), mRoom->PICTURES[0]);
  EXPECT_FALSE(PictureInfo::GetPicInfo(*mRoom, QString()));
  EXPECT_FALSE(PictureInfo::GetPicInfo(*mRoom, QStringLiteral("a"), QString()));
  EXPECT_EQ(mRoom->PICTURES.size(), 2u);
}

TEST_F(PictureInfoTest, AddressesGiveLocalNames) {
  const QString md5 = QString::fromLatin1(QCryptographicHash::hash("id=7", QCryptographicHash::Md5).toHex().left(8));
  const struct {
    const char* fullname;
    QString name;
    const char* address;
  } cases[] = {
      {"http://h.example/get.php?file=a%20b.png&x=1", QStringLiteral("get.php_a b.png"),
       "http://h.example/get.php?file=a%20b.png&x=1"},
      {"http://h.example/get.php?id=7", QStringLiteral("get.php_") + md5, "http://h.example/get.php?id=7"},
      {"http://h.example/dir/a.png", QStringLiteral("a.png"), "http://h.example/dir/a.png"},
      {"a.png", QStringLiteral("a.png"), ""},
  };
  for (const auto& c : cases) {
    requests.clear();
    auto p = entry(1, QString::fromUtf8(c.fullname));
    p->specialrequest(*mRoom);
    EXPECT_EQ(p->name, c.name) << c.fullname;
    ASSERT_EQ(requests.size(), 1u) << c.fullname;
    EXPECT_EQ(requests[0].first, c.name);
    EXPECT_EQ(requests[0].second, QString::fromUtf8(c.address));
    // The derived name is requested again as it is.
    requests.clear();
    p->specialrequest(*mRoom);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, c.name);
  }
}

TEST_F(PictureInfoTest, HostileNamesNeverLeaveTheMediaFolder) {
  const char* const hostile[] = {
      "http://h.example/get.php?file=..%2Fx",
      "http://h.example/get.php?file=%2F..%2Fx",
      "http://h.example/%2F..%2Fx",
      "http://h.example/a?file=b%5Cc",
      "http://h.example/get.php?file=a%0Ab.png",
      "a\\b",
      "..",
      "http://h.example/get.php?file=%00",
  };
  for (const char* fullname : hostile) {
    Globals::CrashRingReset();
    requests.clear();
    auto p = entry(1, QString::fromUtf8(fullname));
    p->specialrequest(*mRoom);
    EXPECT_TRUE(requests.empty()) << fullname << " -> " << requests[0].first.toStdString();
    EXPECT_FALSE(DebugLinesWith(QStringLiteral("room picture refused")).isEmpty()) << fullname;
  }
  // A name set apart from its address is checked too.
  requests.clear();
  auto set = entry(1, QStringLiteral("http://h.example/a.png"), QStringLiteral("../a.png"));
  set->specialrequest(*mRoom);
  EXPECT_TRUE(requests.empty());
}

TEST_F(PictureInfoTest, LocalPathsOpenOnlyInsideTheMediaFolders) {
  TempHome home;
  const QString media = home.root() + QStringLiteral("/media");
  const QString outside = home.root() + QStringLiteral("/secret");
  QDir().mkpath(media);
  QDir().mkpath(outside);
  for (const QString& path : {media + QStringLiteral("/a.png"), outside + QStringLiteral("/b.png")}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  QFile::link(outside + QStringLiteral("/b.png"), media + QStringLiteral("/link.png"));
  mediaFolders << media;

  auto inside = entry(1, media + QStringLiteral("/a.png"));
  inside->specialrequest(*mRoom);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].first, QFileInfo(media + QStringLiteral("/a.png")).canonicalFilePath());
  EXPECT_FALSE(loads[0].second);
  EXPECT_EQ(inside->name, QStringLiteral("a.png"));

  for (const QString& path : {outside + QStringLiteral("/b.png"), media + QStringLiteral("/link.png"),
                              media + QStringLiteral("/../secret/b.png"), media + QStringLiteral("/missing.png"),
                              QStringLiteral("C:\\pics\\a.png")}) {
    loads.clear();
    auto p = entry(1, path);
    p->specialrequest(*mRoom);
    EXPECT_TRUE(loads.empty()) << path.toStdString();
    EXPECT_TRUE(requests.empty()) << path.toStdString();
  }
}

TEST_F(PictureInfoTest, AddingAPictureToASpot) {
  auto s = spot(1, 0, 0, {0, 0, 10, 10});
  PictureInfo::AddPicture(*s, QStringLiteral("http://h.example/dir/a.png"), true);
  ASSERT_EQ(mRoom->PICTURES.size(), 1u);
  ASSERT_EQ(s->stateInfos.size(), 1u);
  EXPECT_EQ(s->stateInfos[0].picId, mRoom->PICTURES[0]->id);
  EXPECT_TRUE(s->stateInfos[0].temp);
  ASSERT_TRUE(s->undoCopy());
  EXPECT_TRUE(s->undoCopy()->stateInfos.empty());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].first, QStringLiteral("a.png"));

  // An empty name adds a state with picture 0 and requests nothing.
  requests.clear();
  PictureInfo::AddPicture(*s, QString(), false);
  EXPECT_EQ(s->stateInfos.back().picId, 0);
  EXPECT_TRUE(requests.empty());

  // Inserting a loaded picture at the shown state repaints it.
  auto loaded = picture(9, 4, 4, QStringLiteral("b.png"));
  PictureInfo::InsertPicture(*mRoom, *s, QStringLiteral("b.png"), 0, false);
  EXPECT_EQ(s->stateInfos[0].picId, 9);
  EXPECT_EQ(dirty(), (std::vector<std::vector<qint64>>{{-2, -2, 4, 4}}));
  EXPECT_TRUE(paintedTimes(1));
}

TEST_F(PictureInfoTest, RemovingTheLastUserDropsThePicture) {
  auto a = spot(1, 0, 0, {0, 0, 10, 10});
  auto b = spot(2, 0, 0, {0, 0, 10, 10});
  picture(1, 4, 4);
  picture(2, 4, 4);
  a->AddStatePic(1, 0, 0, false);
  a->AddStatePic(2, 0, 0, false);
  b->AddStatePic(2, 0, 0, false);

  PictureInfo::RemovePicture(*a, 1, true);  // picture 2 is still shown by b
  EXPECT_EQ(mRoom->PICTURES.size(), 2u);
  EXPECT_EQ(paints, 0);
  ASSERT_TRUE(a->undoCopy());
  EXPECT_EQ(a->undoCopy()->stateInfos.size(), 2u);

  PictureInfo::RemovePicture(*a, 0, true);  // the shown state, last user of 1
  ASSERT_EQ(mRoom->PICTURES.size(), 1u);
  EXPECT_EQ(mRoom->PICTURES[0]->id, 2);
  EXPECT_TRUE(a->stateInfos.empty());
  EXPECT_EQ(paints, 1);
}

TEST_F(PictureInfoTest, CopiedPicturesArePastedWithFreshIds) {
  auto source = spot(1, 0, 0, {});
  auto kept = picture(5, 1, 1, QStringLiteral("five.png"));
  source->AddStatePic(5, 0, 0, false);
  source->AddStatePic(5, 0, 0, false);
  source->AddStatePic(77, 0, 0, false);  // no entry: nothing copied
  PictureInfo::CopyPictures(*mRoom, *source);
  ASSERT_EQ(PictureInfo::PictureCopy().size(), 2u);

  // Another room holds ids 5 and 6 under other names.
  MainWindowRooms::clear();
  mRoom = mRooms.Add();
  mRoom->PICTURES = {entry(5, QStringLiteral("x.png")), entry(6, QStringLiteral("y.png"))};
  auto pasted = source->clone(false);
  pasted->parentroom = mRoom;
  PictureInfo::PastePictures(*mRoom, *pasted);
  ASSERT_EQ(mRoom->PICTURES.size(), 3u);
  EXPECT_EQ(mRoom->PICTURES[2]->id, 7);
  EXPECT_EQ(pasted->stateInfos[0].picId, 7);
  EXPECT_EQ(pasted->stateInfos[1].picId, 7);
  EXPECT_EQ(pasted->stateInfos[2].picId, 77);
  // The copy is fresh again: it can be pasted once more.
  ASSERT_EQ(PictureInfo::PictureCopy().size(), 2u);
  EXPECT_EQ(PictureInfo::PictureCopy()[0]->id, 5);
  EXPECT_NE(PictureInfo::PictureCopy()[0], mRoom->PICTURES[2]);

  // Pasting where the name exists points the states at that entry.
  auto again = source->clone(false);
  again->parentroom = mRoom;
  PictureInfo::PastePictures(*mRoom, *again);
  EXPECT_EQ(mRoom->PICTURES.size(), 3u);
  EXPECT_EQ(again->stateInfos[0].picId, 7);
  PictureInfo::PictureCopy().clear();
}

TEST_F(PictureInfoTest, AClonedEntryCarriesNoPicture) {
  auto p = picture(3, 2, 2, QStringLiteral("c.png"));
  p->hasAlpha = true;
  p->transparency = 12;
  p->f = FolderItem(QStringLiteral("/tmp/c.png"));
  const auto c = p->clone();
  EXPECT_EQ(c->id, 3);
  EXPECT_EQ(c->name, QStringLiteral("c.png"));
  EXPECT_TRUE(c->hasAlpha);
  EXPECT_EQ(c->transparency, 12);
  EXPECT_FALSE(c->image);
  EXPECT_FALSE(c->f);
  EXPECT_FALSE(c->loaded);
  const PictureInfo fresh;
  EXPECT_EQ(fresh.id, 1);
  EXPECT_EQ(fresh.transparency, -1);
}

}  // namespace
