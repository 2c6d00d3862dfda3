#include "ui/PrefAlerts.h"

#include "common/PrefPasswords.h"
#include "tests/common/PrefTestFixture.h"
#include "ui/AlertService.h"

#include <gtest/gtest.h>

namespace {

class RecordingAlerts final : public AlertService {
 public:
  QStringList shown;
  std::function<void(int)> pending;
  void ShowAlert(const Alert& a, std::function<void(int)> done) override {
    shown << QStringLiteral("alert %1 %2|%3|%4").arg(a.icon).arg(a.message, a.actionCaption, a.cancelCaption);
    pending = std::move(done);
  }
  void ShowMessage(QWidget*, const QString& text, std::function<void()> done) override {
    shown << QStringLiteral("message ") + text;
    if (done) done();
  }
};

using PrefAlertsTest = PrefTest;

TEST_F(PrefAlertsTest, MessagesAndQuestionsGoThroughTheAlertService) {
  auto service = std::make_unique<RecordingAlerts>();
  RecordingAlerts* alerts = service.get();
  AlertService::Install(std::move(service));
  Pref::UseAlertService();

  Pref::ShowMessage(QStringLiteral("Error saving Auth.tmp"));
  Pref::AddAutoOperator(QStringLiteral("q:1"), QStringLiteral("enc"));
  ASSERT_EQ(alerts->shown.size(), 2);
  EXPECT_EQ(alerts->shown[0], QStringLiteral("message Error saving Auth.tmp"));
  EXPECT_EQ(alerts->shown[1], QStringLiteral("alert 1 Would you like Quillhaven to save your password?|Yes|No"));
  ASSERT_TRUE(alerts->pending);
  alerts->pending(AlertService::ActionButton);
  EXPECT_EQ(Pref::autooplist, QStringList{QStringLiteral("q:1")});

  AlertService::Install(nullptr);
}

}  // namespace
