#include "common/PrefNotice.h"

#include <QColor>

#include "common/CrashRing.h"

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
  if (gMessages)
    gMessages(text);
  else
    qCWarning(lcPref).noquote() << text;
}

void AskQuestion(const QString& text, const QString& yesCaption, const QString& noCaption,
                 std::function<void(bool yes)> answer) {
  if (gQuestions)
    gQuestions(text, yesCaption, noCaption, std::move(answer));
  else if (answer)
    answer(false);
}

void LogLine(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::BOO, text, QColor(0xCC, 0x66, 0x00)); }

}  // namespace Pref
