#include "common/CrashRing.h"

#include "common/AppInfo.h"
#include "common/BridgeCallTiming.h"
#include "common/Clock.h"
#include "common/DiagnosticsHost.h"
#include "common/MemorySnapshot.h"
#include "common/SessionLog.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringBuilder>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace Globals {
namespace {

constexpr double kMemLineEveryUs = 60'000'000;
constexpr double kCrashFlushEveryUs = 2'500'000;
constexpr double kBridgeFlushEveryUs = 100'000;
constexpr double kSessionFlushEveryUs = 500'000;

// The ring: slot i holds the shown entry, the line as first stored, the
// entry's shape (its folding key) and how many events it stands for.
std::array<QString, kCrashRingSize> mCrashRing;
std::array<QString, kCrashRingSize> mCrashFirst;
std::array<QString, kCrashRingSize> mCrashShapeAt;
std::array<qint64, kCrashRingSize> mCrashSeen{};
qint64 mCrashRingHead = 0;   // the slot the next new entry takes
qint64 mCrashRingCount = 0;  // filled slots, 0 to 500
// Shape to slot; emptied when it grows past kCrashShapesLimit keys.
QHash<QString, qint64> mCrashShapes;

// Times (Clock::Microseconds) that pace AppendCrashLog's side work.
struct AppendCrashLogTimes {
  double lastMemLine = 0;      // last periodic memory line
  double lastCrashFlush = 0;   // last periodic write of crashring.log
  double lastTick = 0;         // last flush of the session log
  double lastBridgeFlush = 0;  // last write because a bridge call was open
};
AppendCrashLogTimes mAppendCrashLogTimes;

// The first n code points of s (all of it when shorter); a surrogate pair is
// never cut in two.
QStringView LeftCodePoints(QStringView s, qsizetype n) {
  qsizetype i = 0;
  for (qsizetype taken = 0; i < s.size() && taken < n; ++taken)
    i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
  return s.first(i);
}

// The last n code points of s (all of it when shorter).
QStringView RightCodePoints(QStringView s, qsizetype n) {
  qsizetype i = s.size();
  for (qsizetype taken = 0; i > 0 && taken < n; ++taken)
    i -= (s.at(i - 1).isLowSurrogate() && i >= 2 && s.at(i - 2).isHighSurrogate()) ? 2 : 1;
  return s.sliced(i);
}

// Tooltip and rollover chatter of the high-frequency kinds would push every
// useful entry out of the ring within seconds.
bool SkippedFromRing(const QString& kind, const QString& text) {
  if (kind != QLatin1String("HOT") && kind != QLatin1String("BETA")) return false;
  for (const char* word : {"ROLLOVER", "ROLLOUT", "SETTOOLTIP", "CLEARTOOLTIP"})
    if (text.contains(QLatin1String(word))) return true;
  return false;
}

const QRegularExpression& ChatRule() {
  // A chat line's speaker and words; to the end of the text, across lines.
  static const QRegularExpression rx(
      QStringLiteral(R"(\bCHAT\s+\S+\s+.+$)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  return rx;
}

const QRegularExpression& SecretValueRule() {
  // A keyword, an optional closing quote (JSON), ":" or "=", an optional
  // opening quote and the value up to a blank, quote, comma or brace.
  static const QRegularExpression rx(
      QStringLiteral(R"rx((password|passwd|pwd|pass|token|secret|api[_-]?key|userkey)"?\s*[:=]\s*"?[^\s",}]+)rx"),
      QRegularExpression::CaseInsensitiveOption);
  return rx;
}

const QRegularExpression& AuthorizationRule() {
  // The scheme and the credentials both go, to the end of the line.
  static const QRegularExpression rx(QStringLiteral(R"rx((authorization)"?\s*[:=][^\r\n]*)rx"),
                                     QRegularExpression::CaseInsensitiveOption);
  return rx;
}

const QString kRedactedValue = QStringLiteral("\\1=[redacted]");

bool ApplySecretRules(QString& text) {
  const auto& values = SecretValueRule();
  const auto& authorization = AuthorizationRule();
  if (!values.isValid() || !authorization.isValid()) return false;
  text.replace(values, kRedactedValue);
  text.replace(authorization, kRedactedValue);
  return true;
}

// A session-log entry stays on one line, so that no logged text can put a
// line of its own into the file (the prior-crash check reads lines).
QString OnOneLine(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
  text.replace(u'\r', QStringLiteral("\\n"));
  text.replace(u'\n', QStringLiteral("\\n"));
  return text;
}

void WriteSessionLogEntry(const QString& time, const QString& kind, const QString& text, double now) {
  if (!SessionLogIsOpen() || !AnyDebugModeOn()) return;
  try {
    const QString line =
        u'[' + time + QStringLiteral("] [") + kind + QStringLiteral("] ") + OnOneLine(RedactSensitive(text)) + u'\n';
    const bool flush = now - mAppendCrashLogTimes.lastTick > kSessionFlushEveryUs;
    SessionLogWrite(line.toUtf8(), flush);
    if (flush) {
      mAppendCrashLogTimes.lastTick = now;
    }
  } catch (...) {
    // A lost session-log line never stops the program.
  }
}

}  // namespace

QString LogTimeText() {
  const double epoch = Clock::EpochSeconds();
  if (!std::isfinite(epoch) || epoch < 0 || epoch > 3.0e11) return {};
  // Whole milliseconds since 1970, rounded down, then split.
  const auto totalMs = qint64(std::floor(epoch * 1000.0));
  const auto seconds = std::time_t(totalMs / 1000);
  const int ms = int(totalMs % 1000);
  // Formatting the local time is the costly part; it changes once a second.
  thread_local std::time_t cachedSeconds = -1;
  thread_local QString cachedClock;
  if (seconds != cachedSeconds) {
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    cachedClock = QString::asprintf("%02d:%02d:%02d.", local.tm_hour, local.tm_min, local.tm_sec);
    cachedSeconds = seconds;
  }
  QString out;
  out.reserve(cachedClock.size() + 3);
  out.append(cachedClock)
      .append(QChar(u'0' + ms / 100))
      .append(QChar(u'0' + ms / 10 % 10))
      .append(QChar(u'0' + ms % 10));
  return out;
}

QString DebugCategoryTag(qint64 category) {
  const DebugCategory* row = FindDebugCategory(category);
  return row ? QString::fromLatin1(row->name) : QStringLiteral("LOG");
}

void DebugLog(const QString& text, const QColor& colour) {
  const auto main = MainWindowNow();
  const auto& host = CurrentDiagnosticsHost();
  if (main && main->DebugEnabled && host.debugConsoleLog) host.debugConsoleLog(text, colour);
  AppendCrashLog(QStringLiteral("LOG"), text);
}

void DebugLogCat(qint64 category, const QString& text, const QColor& colour) {
  const auto main = MainWindowNow();
  const auto& host = CurrentDiagnosticsHost();
  if (main && main->DebugEnabled && host.debugConsoleLogCat) host.debugConsoleLogCat(category, text, colour);
  AppendCrashLog(DebugCategoryTag(category), text);
}

void AppendCrashLog(const QString& kind, const QString& given) {
  const QString time = LogTimeText();
  const QString call = WV2CallInnermost();
  const QString text = call.isEmpty() ? given : QString(QLatin1String("{in ") % call % QLatin1String("} ") % given);
  const double now = Clock::Microseconds();

  if (!SkippedFromRing(kind, text)) {
    // String builders: one allocation per string on this hot path.
    const QString shape = kind % u'|' % LeftCodePoints(text, 32) % u'~' % RightCodePoints(text, 16);

    bool folded = false;
    if (const auto it = mCrashShapes.constFind(shape); it != mCrashShapes.cend()) {
      const qint64 s = it.value();
      // A slot reused by a newer entry since leaves a stale index: no fold.
      if (s >= 0 && s < kCrashRingSize && mCrashShapeAt[size_t(s)] == shape) {
        const auto slot = size_t(s);
        ++mCrashSeen[slot];
        mCrashRing[slot] = mCrashFirst[slot] % QLatin1String(" (x") % QString::number(mCrashSeen[slot]) %
                           QLatin1String(", last ") % time % u')';
        folded = true;
      }
    }
    if (mCrashShapes.size() > kCrashShapesLimit) mCrashShapes = QHash<QString, qint64>();

    if (!folded) {
      const qint64 head = mCrashRingHead;
      const auto slot = size_t(head);
      const QString line = u'[' % time % QLatin1String("] [") % kind % QLatin1String("] ") % text;
      mCrashShapes.insert(shape, head);
      mCrashShapeAt[slot] = shape;
      mCrashSeen[slot] = 1;
      mCrashFirst[slot] = line;
      mCrashRing[slot] = line;
      mCrashRingHead = (head + 1) % kCrashRingSize;
      if (mCrashRingCount < kCrashRingSize) ++mCrashRingCount;

      auto& times = mAppendCrashLogTimes;
      // The "MEM" kind ends the recursion through LogMemory.
      if (kind != QLatin1String("MEM") && now - times.lastMemLine > kMemLineEveryUs) {
        times.lastMemLine = now;
        LogMemory(QStringLiteral("minute"));
      }
      if (times.lastCrashFlush == 0) times.lastCrashFlush = now;
      if (now - times.lastCrashFlush > kCrashFlushEveryUs) {
        times.lastCrashFlush = now;
        CrashRingFlush();
      }
    }
  }

  // While a bridge call is open a crash is likeliest; keep the file fresh.
  if (!call.isEmpty() && now - mAppendCrashLogTimes.lastBridgeFlush > kBridgeFlushEveryUs) {
    mAppendCrashLogTimes.lastBridgeFlush = now;
    CrashRingFlush();
  }

  WriteSessionLogEntry(time, kind, text, now);
}

QString RedactSecrets(const QString& text) {
  if (text.isEmpty()) return text;
  QString out = text;
  return ApplySecretRules(out) ? out : QString();
}

QString RedactSensitive(const QString& text) {
  if (text.isEmpty()) return text;
  const auto& chat = ChatRule();
  if (!chat.isValid()) return {};
  QString out = text;
  out.replace(chat, QStringLiteral("CHAT [redacted]"));
  return ApplySecretRules(out) ? out : QString();
}

QString DumpCrashLog() {
  if (mCrashRingCount <= 0) return {};
  // A debugging user sees chat text; secret values go in every case.
  const bool debugMode = AnyDebugModeOn();
  QStringList lines = CrashRingEntries();
  for (QString& entry : lines) entry = debugMode ? RedactSecrets(entry) : RedactSensitive(entry);
  return lines.join(QStringLiteral("\r\n"));
}

void CrashRingFlush() {
  // Written beside the file and renamed over it, so a crash in the middle of
  // a write leaves the previous ring rather than a truncated one.
  try {
    const QString support = AppInfo::UserSupport();
    if (support.isEmpty()) return;
    const QDir folder(support);
    // mkpath is true for an existing folder, false when "logs" is a file.
    if (!folder.mkpath(QStringLiteral("logs"))) return;
    const QString logs = folder.filePath(QStringLiteral("logs"));
    const QString target = QDir(logs).filePath(QStringLiteral("crashring.log"));
    const QString temporary = target + QStringLiteral(".tmp");

    // A leftover (or planted) temporary file is never written through.
    QFile::remove(temporary);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return;
    const QByteArray data = DumpCrashLog().toUtf8();
    const bool written = file.write(data) == data.size() && file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    std::error_code error;
    if (written)
      std::filesystem::rename(std::filesystem::path(QFile::encodeName(temporary).toStdString()),
                              std::filesystem::path(QFile::encodeName(target).toStdString()), error);
    if (!written || error) QFile::remove(temporary);
  } catch (...) {
    // Diagnostics never stop the program; the next flush tries again.
  }
}

void CrashRingReset() {
  for (auto* column : {&mCrashRing, &mCrashFirst, &mCrashShapeAt})
    for (QString& s : *column) s.clear();
  mCrashSeen.fill(0);
  mCrashRingHead = 0;
  mCrashRingCount = 0;
  mCrashShapes = QHash<QString, qint64>();
  mAppendCrashLogTimes = {};
}

QStringList CrashRingEntries() {
  const qint64 count = std::min(mCrashRingCount, kCrashRingSize);
  const qint64 start = count < kCrashRingSize ? 0 : mCrashRingHead;
  QStringList entries;
  entries.reserve(count);
  for (qint64 i = 0; i < count; ++i) entries.append(mCrashRing[size_t((start + i) % kCrashRingSize)]);
  return entries;
}

qint64 CrashShapeCount() { return mCrashShapes.size(); }

void SetLastMemoryLineTime(double us) { mAppendCrashLogTimes.lastMemLine = us; }

}  // namespace Globals
