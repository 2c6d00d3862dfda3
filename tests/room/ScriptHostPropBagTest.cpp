// The script host's prop operations through the user's prop bag: props
// named by their bag names reach the wire with their bag ids, and the worn
// avatar is filed into the bag's current category.
#include "tests/room/ScriptHostSupport.h"

#include "common/ByteBlock.h"
#include "common/Pref.h"
#include "props/bag/PropBagHost.h"
#include "props/bag/PropCatagory.h"
#include "tests/support/PropBagState.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

namespace {

class ScriptPropBagTest : public ScriptHostWireTest {
 protected:
  void SetUp() override {
    ScriptHostWireTest::SetUp();
    if (HasFatalFailure()) return;
    // The newest of two props named alike wins: "hat" (103) over "Hat" (101).
    mBag.add(101, 0x11, 0, "Hat");
    mBag.add(102, 0x22, 0, "Wig");
    mBag.add(103, 0x33, 0, "hat");
    mBag.open();
    PropM::PropCatagories.push_back(PropM::SafeCategory(QStringLiteral("Trash"), QString()));
    PropM::PropCatagories.push_back(
        PropM::SafeCategory(QStringLiteral("Bag"), mHome.root() + QStringLiteral("/bag.favs")));
    PropM::CurrentCatagoryIndex = 1;
    PropM::PropBagHost bagHost;
    bagHost.beep = [this] { ++mBeeps; };
    bagHost.propEditorOpen = [this] { return mEditorOpen; };
    bagHost.showPropEditor = [this] { ++mEditorShown; };
    bagHost.refreshPropWindow = [this](bool) { ++mRefreshes; };
    PropM::SetPropBagHost(bagHost);
  }
  void TearDown() override {
    Pref::disableIptPropNames = false;
    PropM::SetPropBagHost({});
    ScriptHostWireTest::TearDown();
  }

  void wear(QList<qint64> ids) { host().SETPROPS(ids); }
  [[nodiscard]] static std::vector<std::int32_t> filed() { return PropM::PropCatagories.at(1)->catID; }

  TempHome mHome;
  TestBag mBag{mHome.root()};
  bool mEditorOpen = false;
  int mBeeps = 0;
  int mEditorShown = 0;
  int mRefreshes = 0;
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptPropBagTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptPropBagTest, ANameGivesTheNewestBagPropOfThatNameIgnoringCase) {
  const struct {
    const char* name;
    qint64 id;
  } cases[] = {{"HAT", 103}, {"hat", 103}, {"wig", 102}, {"Cap", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(host().getPropIdByName(QString::fromLatin1(c.name)), c.id) << c.name;
  Pref::disableIptPropNames = true;
  EXPECT_EQ(host().getPropIdByName(QStringLiteral("Wig")), 0) << "prop names are off";
}

TEST_P(ScriptPropBagTest, NamedWornPropsAreSentWithTheirBagIds) {
  host().DONPROP(QStringLiteral("wig"));
  host().DONPROP(QStringLiteral("Cap"));  // not in the bag: nothing
  host().DONPROP(QStringLiteral("Hat"));
  EXPECT_EQ(host().HASPROP(QStringLiteral("WIG")), 1);
  EXPECT_EQ(host().HASPROP(QStringLiteral("Cap")), 0);
  host().REMOVEPROP(QStringLiteral("Wig"));
  host().REMOVEPROP(QStringLiteral("Cap"));  // nothing
  EXPECT_EQ(host().HASPROP(QStringLiteral("Wig")), 0);
  waitFor(MessageCode::UserProps, 3);
  EXPECT_EQ(dressed(0), QList<qint64>{102});
  EXPECT_EQ(dressed(1), (QList<qint64>{102, 103}));
  EXPECT_EQ(dressed(2), QList<qint64>{103});

  Pref::disableIptPropNames = true;
  host().DONPROP(QStringLiteral("Wig"));
  EXPECT_EQ(host().HASPROP(QStringLiteral("hat")), 0) << "worn, but names are off";
  host().NAKED();
  waitFor(MessageCode::UserProps, 4);
  EXPECT_EQ(dressed(3), QList<qint64>{}) << "the named DONPROP sent nothing";
}

TEST_P(ScriptPropBagTest, ANamedLoosePropIsDroppedWithItsBagId) {
  userScript("ON PROPDROPPED { CHATSTR \"d\" & WHATPROP & CHATSTR = }");
  mRoom->chatstr.clear();
  host().ADDLOOSEPROP(QStringLiteral("Cap"), 1, 2);  // not in the bag: nothing
  EXPECT_TRUE(mRoom->chatstr.isEmpty());
  host().ADDLOOSEPROP(QStringLiteral("WIG"), 30, 40);
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("d102"));
  waitFor(MessageCode::PropDrop, 1);
  const ByteBlock drop = body(MessageCode::PropDrop, 0);
  EXPECT_EQ(drop.Int32Value(0), 102);
  EXPECT_EQ(drop.Int16Value(8), 40);
  EXPECT_EQ(drop.Int16Value(10), 30);
}

TEST_P(ScriptPropBagTest, SavingTheAvatarFilesTheWornPropsTopFirst) {
  ASSERT_TRUE(PropM::PropBagSaveFav(102, 0, true));
  wear({101, 102, 103});
  host().SAVEAVATAR();
  EXPECT_EQ(filed(), (std::vector<std::int32_t>{102, 103, 101})) << "an id filed already is not filed again";
  EXPECT_EQ(mRefreshes, 1);
  // Saved again with only the top prop new: the window shows it too.
  PropM::PropCatagories.at(1)->RemoveProp(1);
  host().SAVEAVATAR();
  EXPECT_EQ(filed(), (std::vector<std::int32_t>{102, 101, 103}));
  EXPECT_EQ(mRefreshes, 2);
  // Nothing new: no refresh.
  host().SAVEAVATAR();
  EXPECT_EQ(mRefreshes, 2);
}

TEST_P(ScriptPropBagTest, SavingTheAvatarNeedsWornPropsAndAClosedPropEditor) {
  host().SAVEAVATAR();  // nothing worn
  EXPECT_TRUE(filed().empty());
  wear({101});
  mEditorOpen = true;
  host().SAVEAVATAR();
  EXPECT_TRUE(filed().empty());
  EXPECT_EQ(mBeeps, 1);
  EXPECT_EQ(mEditorShown, 1);
  EXPECT_EQ(mRefreshes, 0);
  mEditorOpen = false;
  host().SAVEAVATAR();
  EXPECT_EQ(filed(), std::vector<std::int32_t>{101});
}

}  // namespace
