// The prop bag store's messages, alerts and log lines reach the program's
// alert service and the active room once the application has hooked it up.
#include "app/PropHookup.h"

#include "props/bag/PropBagHost.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/FakeAlertService.h"

#include <gtest/gtest.h>

namespace {

class PropHookupTest : public testing::Test {
 protected:
  PropHookupTest() { PropHookup::InstallBagHost(); }
  ~PropHookupTest() override { PropM::SetPropBagHost({}); }
  ScopedFakeAlerts mAlerts;
};

TEST_F(PropHookupTest, BagMessagesAndTheTrashAlertGoThroughTheAlertService) {
  PropM::BagMessage(QStringLiteral("The prop bag is full."));
  ASSERT_EQ(mAlerts->messages.size(), 1u);
  EXPECT_EQ(mAlerts->messages[0].text, QStringLiteral("The prop bag is full."));

  int answer = 0;
  PropM::CurrentPropBagHost().askAlert(QStringLiteral("Empty the Trash?"), QStringLiteral("It cannot be undone."),
                                       QStringLiteral("Empty"), QStringLiteral("Cancel"), [&](int a) { answer = a; });
  ASSERT_EQ(mAlerts->alerts.size(), 1u);
  const AlertService::Alert& alert = mAlerts->alerts[0].alert;
  EXPECT_EQ(alert.icon, 1);
  EXPECT_EQ(alert.message, QStringLiteral("Empty the Trash?"));
  EXPECT_EQ(alert.explanation, QStringLiteral("It cannot be undone."));
  EXPECT_EQ(alert.actionCaption, QStringLiteral("Empty"));
  EXPECT_EQ(alert.cancelCaption, QStringLiteral("Cancel"));
  mAlerts->alerts[0].done(AlertService::CancelButton);
  EXPECT_EQ(answer, AlertService::CancelButton);
}

TEST_F(PropHookupTest, BagLogLinesGoToTheActiveRoomInTheirColour) {
  Main* main = Main::instance();
  ASSERT_TRUE(main->currentroom);
  const std::size_t before = main->currentroom->LogLines().size();
  PropM::CurrentPropBagHost().roomLog(QStringLiteral("Purged 3 props"), QColor(0x12, 0x34, 0x56));
  const auto& lines = main->currentroom->LogLines();
  ASSERT_EQ(lines.size(), before + 1);
  EXPECT_EQ(lines.back().text, QStringLiteral("Purged 3 props"));
  EXPECT_EQ(lines.back().colour, 0x123456u);
}

}  // namespace
