#include "common/PrefNotice.h"

#include <QLoggingCategory>

namespace Pref {
namespace {
Q_LOGGING_CATEGORY(lcPref, "qh.pref")
MessageSink gMessages;
QuestionSink gQuestions;
}  // namespace

void setMessageSink(MessageSink sink) { gMessages = std::move(sink); }
void setQuestionSink(QuestionSink sink) { gQuestions = std::move(sink); }

void ShowMessage(const QString& text) {
  if (gMessages) gMessages(text);
  else qCWarning(lcPref).noquote() << text;
}

void AskQuestion(const QString& text, const QString& yesCaption, const QString& noCaption,
                 std::function<void(bool yes)> answer) {
  if (gQuestions) gQuestions(text, yesCaption, noCaption, std::move(answer));
  else if (answer) answer(false);
}

void LogLine(const QString& text) { qCInfo(lcPref).noquote() << text; }

}  // namespace Pref
