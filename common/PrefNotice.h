#pragma once
// Where the settings store's messages and questions go. The store never
// opens a dialog itself and never waits for an answer: a message is handed
// over and the store goes on; a question's answer comes back later through
// its callback. The program's alert service installs the sinks; without one
// a message goes to the log and a question counts as answered "no".
#include <QString>

#include <functional>

namespace Pref {

using MessageSink = std::function<void(const QString& text)>;
using QuestionSink = std::function<void(const QString& text, const QString& yesCaption, const QString& noCaption,
                                        std::function<void(bool yes)> answer)>;

void setMessageSink(MessageSink sink);
void setQuestionSink(QuestionSink sink);

void ShowMessage(const QString& text);
void AskQuestion(const QString& text, const QString& yesCaption, const QString& noCaption,
                 std::function<void(bool yes)> answer);

// One line of the settings store in the debug log. Never pass a value of a
// setting that could be a secret.
void LogLine(const QString& text);

}  // namespace Pref
