#pragma once
// The head of an HTML chat-log file: document type, title, character set,
// the style classes the chat-log lines use, and the opening of the body.
#include <QString>

namespace Globals {

// The head for the log of `serverName` on the day `date` (long date form),
// 40 lines each ending in CR LF, to be written as UTF-8. Both title parts are
// HTML-escaped; the chat-log font setting is written unquoted, with the
// characters that could leave the CSS value removed.
[[nodiscard]] QString LogToFileCSS(const QString& serverName, const QString& date);

}  // namespace Globals
