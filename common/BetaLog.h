#pragma once
// The beta log: a second diagnostics channel for testers. Every line goes to
// the crash ring; while beta debug mode is on it also goes to the beta debug
// console and to "Quillhaven_betadebug.log" on the desktop, and a watchdog
// writes a numbered "alive" line every 2 seconds, so a hang shows as the
// point where the ticks stop.
#include <QColor>
#include <QString>

class QTimer;

namespace Globals {

inline constexpr int kBetaWatchdogMs = 2000;
// The desktop file is appended across runs and fed by scripts; it stops
// growing at this size.
inline constexpr qint64 kBetaLogMaxBytes = 16 * 1024 * 1024;

// Starts the watchdog (or restarts its period) with the counter at 0.
void BetaWatchdogStart();
// Stops and drops the watchdog; nothing when it is not running.
void BetaWatchdogStop();
// The watchdog's action: an "alive" line while beta debug mode is on.
void BetaWatchdogTick();
// The watchdog's timer; null while the watchdog is not running.
[[nodiscard]] QTimer* BetaWatchdogTimer();
// The number of the last "alive" line; 0 when the watchdog starts.
[[nodiscard]] qint64 BetaTickCount();
// Writes one beta log line.
void BetaLog(const QString& message, const QColor& colour = QColor());

// The desktop file of the beta log.
[[nodiscard]] QString BetaLogPath();

}  // namespace Globals
