#pragma once
// The search behind GREPSTR, held to a bounded cost.
//
// The engine's own limits count backtracking per start position: a search
// that does not match tries every position of the subject, each up to the
// limit, so a pattern like (a+)+$ against many short runs of "a" costs the
// limit times the length of the subject (minutes for a few megabytes). Here
// the search is cut into windows of start positions. Each engine call tries
// the positions of one window, leftmost first, under one shared limit, and
// the script's time budget is looked at between calls. After a window that
// runs into the limit, the search goes on one position at a time and widens
// again; a single position that runs into it is a search that gives up, as
// the engine's own would.
// The first match found is the engine's first match, groups included.
//
// Patterns with backtracking verbs ("(*COMMIT)", "(*SKIP)" ...) cannot be
// cut into windows without changing what the verbs do; they are tried one
// start position at a time, where (*COMMIT) and a limit at one position no
// longer end the whole search.
#include <QRegularExpression>
#include <QString>

#include <optional>

class IptExecutionContext;

namespace IptPatternSearch {

// The first match of the valid `expression` in `subject`, searched from the
// start (a match without hasMatch when there is none). Nothing when the
// running script ran out of time while searching.
[[nodiscard]] std::optional<QRegularExpressionMatch> firstMatch(const QRegularExpression& expression,
                                                                const QString& subject,
                                                                const IptExecutionContext& context);

// The search of GREPSTR and REGEXP: compiles `pattern` (case regarded, "."
// matching line breaks), searches `subject` from its start and keeps the
// outcome as the manager's last match (the match, or none when nothing
// matched). A pattern the engine refuses raises "Bad GREPSTR search
// pattern: " and the engine's message, keeping the earlier match. Whether
// it matched; nothing when the script ran out of time while searching.
[[nodiscard]] std::optional<bool> searchAndKeep(const QString& pattern, const QByteArray& subject,
                                                IptExecutionContext& context);

}  // namespace IptPatternSearch
