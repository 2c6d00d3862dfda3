#pragma once
// The session log, "logs/session.log" in the per-user data folder: a start
// record for every run and a clean-end record for every run that went
// through its quit sequence. A start record without a clean end after it
// means the previous run crashed (or was killed, or lost power); the next
// start then hands on the crash ring file that run left behind. While a
// debug mode is on, the crash ring's entries are written in between, with
// chat text and secret values removed.
#include <QByteArray>
#include <QString>

namespace Globals {

// Above this size (strictly) the log is moved to "session.log.old" when the
// next run opens it.
inline constexpr qint64 kSessionLogRotateBytes = 1'048'576;

// The crash ring text of the previous run when it ended without its quit
// sequence; empty when it ended cleanly or nothing can be told. Must run
// before SessionLogOpen, whose start record would otherwise be the last.
[[nodiscard]] QString DetectPriorCrash();
// Opens (rotating first when too large) the log and writes the start record.
void SessionLogOpen();
// Writes the clean-end record and closes the log.
void SessionLogCloseClean();

// True while the log is open (it may also have failed to open).
[[nodiscard]] bool SessionLogIsOpen();
// Appends the bytes of an entry to the open log, flushing it when asked;
// nothing while it is closed.
void SessionLogWrite(const QByteArray& entry, bool flush);
// Closes the log without its clean-end record, as a crash leaves it (tests).
void SessionLogAbandon();

}  // namespace Globals
