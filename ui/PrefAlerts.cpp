#include "ui/PrefAlerts.h"

#include "common/PrefNotice.h"
#include "ui/AlertService.h"

namespace Pref {

void UseAlertService() {
  setMessageSink([](const QString& text) { AlertService::Current().ShowMessage(nullptr, text, {}); });
  setQuestionSink([](const QString& text, const QString& yes, const QString& no, std::function<void(bool)> answer) {
    AlertService::Alert alert;
    alert.icon = 1;
    alert.message = text;
    alert.actionCaption = yes;
    alert.cancelCaption = no;
    AlertService::Current().ShowAlert(alert, [answer = std::move(answer)](int result) {
      if (answer) answer(result == AlertService::ActionButton);
    });
  });
}

}  // namespace Pref
