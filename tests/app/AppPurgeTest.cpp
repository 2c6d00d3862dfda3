// The prop bag purges the application starts: on demand after a question,
// and at start-up, unasked, when the bag's index has outgrown its
// favourites.
#include "app/App.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/props/PropBagTestSupport.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/FakeAlertService.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class AppPurgeTest : public BagStoreTest {
 protected:
  ~AppPurgeTest() override {
    delete App::mPurgeTimer;
    App::mPurgeTimer = nullptr;
  }
  // A bag of `props` small records, none of them in a category, and a main
  // category of `favourites` entries (16 bytes each).
  void WriteBag(int props, int favourites) {
    std::vector<BagBuilder::Prop> records;
    for (int i = 1; i <= props; ++i) records.push_back({i, std::uint32_t(i), BagBuilder::Record("p", 0, 10)});
    BagBuilder::WriteBag(BagPath(), records);
    QByteArray favs;
    for (int i = 1; i <= favourites; ++i)
      favs += BagBuilder::Entry(i, std::uint32_t(i), std::uint32_t(54 * (i - 1)), 54);
    BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.favs")), favs);
    Open();
  }
  [[nodiscard]] static qint64 indexBytes() { return PropM::PropBagIDStream->size(); }
  [[nodiscard]] static QStringList roomLines() {
    QStringList lines;
    for (const auto& line : Main::instance()->currentroom->LogLines())
      lines.append(line.text + QStringLiteral(" #") + QString::number(line.colour.value_or(0), 16));
    return lines;
  }

  ScopedFakeAlerts mAlerts;
};

struct StartupCase {
  int props;       // the index is 16 bytes per prop
  int favourites;  // 16 bytes per entry
  bool scheduled;
};

TEST_F(AppPurgeTest, TheStartupRuleComparesTheIndexWithTheFavourites) {
  // 12500 props make an index of exactly 200000 bytes.
  const StartupCase cases[] = {
      {12500, 0, false},   // 0 < 0 fails
      {12513, 13, false},  // the index is exactly the favourites + 200000
      {12514, 13, true},
      {200, 0, false},  // an index under 200000 bytes never
  };
  for (const StartupCase& c : cases) {
    ClosePropBagForTest();
    WriteBag(c.props, c.favourites);
    ASSERT_EQ(indexBytes(), 16 * c.props);
    EXPECT_EQ(App::ScheduleStartupPropPurge(), c.scheduled) << c.props << " props, " << c.favourites << " favourites";
    EXPECT_EQ(App::mPurgeTimer != nullptr, c.scheduled);
    delete App::mPurgeTimer;
    App::mPurgeTimer = nullptr;
  }
}

TEST_F(AppPurgeTest, TheStartupPurgeSaysSoAndRunsHalfASecondLaterUnasked) {
  WriteBag(15625, 0);  // 250000 bytes of index
  const qsizetype before = roomLines().size();
  ASSERT_TRUE(App::ScheduleStartupPropPurge());
  ASSERT_EQ(roomLines().size(), before + 1);
  EXPECT_EQ(roomLines().last(), Strings::cleaningpropbag() + QStringLiteral(" #ff"));
  // Scheduled once: a second opening step does not add another purge.
  EXPECT_FALSE(App::ScheduleStartupPropPurge());
  EXPECT_EQ(indexBytes(), 250000);
  ASSERT_TRUE(EventLoopWait::until([] { return App::mPurgeTimer == nullptr; }, 20000));
  // Nothing in any category: every record went.
  EXPECT_EQ(indexBytes(), 0);
  EXPECT_TRUE(mAlerts->alerts.empty());
}

TEST_F(AppPurgeTest, PurgeOnDemandAsksFirst) {
  WriteBag(3, 1);
  for (const int answer : {int(AlertService::CancelButton), int(AlertService::ActionButton)}) {
    mAlerts->alerts.clear();
    App::PropsPurge_Action();
    ASSERT_EQ(mAlerts->alerts.size(), 1u);
    const AlertService::Alert& alert = mAlerts->alerts[0].alert;
    EXPECT_EQ(alert.message, Strings::wouldlikepurgeprops());
    EXPECT_EQ(alert.explanation, Strings::purgingpropfileperformance());
    EXPECT_EQ(alert.cancelCaption, Strings::cancel());
    EXPECT_EQ(alert.icon, 1);
    mAlerts->alerts[0].done(answer);
    // Cancel keeps all three records; OK keeps only the favourite.
    EXPECT_EQ(indexBytes(), answer == AlertService::ActionButton ? 16 : 48);
  }
}

}  // namespace
