// The script error log: every report and trace of a room's interpreter goes
// to the debug log and, while the user lets script errors show, as a
// coloured block into the script error window. A script that fails in a
// loop or a repeating alarm folds into counted notes instead of flooding it.
#include "room/RuzuduZizodezizi.h"

#include "common/CrashRing.h"
#include "room/Main.h"
#include "room/RoomHost.h"

#include <QColor>
#include <QRegularExpression>

namespace {

constexpr quint32 kGrey = 0x808080;
constexpr quint32 kRed = 0xFF0000;
constexpr quint32 kViolet = 0xAA00FF;
constexpr quint32 kOrange = 0xFF8000;
constexpr quint32 kDarkYellow = 0xCC9900;
constexpr quint32 kGreen = 0x00FF00;

// The last error written and how often it came again since; one pair for
// the whole program, so the same failure in two tabs folds as one.
QString mLastKey;
qint64 mRepeatCount = 0;

void writeLine(const QString& line, quint32 colour) {
  const RoomHost& host = RoomHosting::Host();
  if (host.ScriptErrorLine) host.ScriptErrorLine(line, colour);
}

[[nodiscard]] quint32 colourOfLine(const QString& line) {
  const QString trimmed = line.trimmed();
  if (trimmed.left(5).compare(QLatin1String("Hint:"), Qt::CaseInsensitive) == 0) return kOrange;
  if (trimmed == QLatin1String("^")) return kDarkYellow;
  return kViolet;
}

}  // namespace

void RuzuduZizodezizi::logError(const QString& message) {
  Globals::DebugLog(QStringLiteral("Iptora error: ") + message, QColor(QRgb(kGreen)));
  const Main* main = Main::existing();
  if (main && !main->ShowScriptErrors) return;

  const qint64 spot = runningSpotId();
  QString source;
  if (spot == kCachedSpotId)
    source = QStringLiteral("Cached Script (server)");
  else if (runningIsRoomScript())
    source = QStringLiteral("Room Script (spot ID: ") + QString::number(spot) + u')';
  else
    source = QStringLiteral("User-provided Script (cyborg/macro, spot ID: ") + QString::number(spot) + u')';
  const QString text = message.isEmpty() ? QStringLiteral("(no error message provided by Iptora engine)") : message;
  const QString key = source + u'|' + text;

  if (key.compare(mLastKey, Qt::CaseInsensitive) == 0) {
    ++mRepeatCount;
    if (mRepeatCount == 50 || (mRepeatCount > 50 && mRepeatCount % 500 == 0))
      writeLine(QStringLiteral("  (same error still repeating, x") + QString::number(mRepeatCount) + u')', kGrey);
    return;
  }
  if (mRepeatCount > 0)
    writeLine(QStringLiteral("  (previous error repeated ") + QString::number(mRepeatCount) +
                  QStringLiteral(" more time(s))"),
              kGrey);
  mLastKey = key;
  mRepeatCount = 0;
  writeLine(QString(40, u'-'), kGrey);
  writeLine(QStringLiteral("Iptora error in ") + source + u'.', kRed);
  static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
  for (const QString& line : text.split(kLineBreak)) writeLine(line, colourOfLine(line));
}

void RuzuduZizodezizi::logResult(const QString& text) { LOGMSG(text); }
