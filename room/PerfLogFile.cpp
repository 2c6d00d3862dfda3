// The performance log's file and the opening sequence's start-up line.
#include "common/AppInfo.h"
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/Version.h"
#include "props/PropM.h"
#include "room/PerfLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <unistd.h>

namespace PerfLog {
namespace {

constexpr qint64 kRotateBytes = 524288;

struct StartupFigures {
  bool headerWritten = false;
  double openUs = 0;
  double openDoneUs = 0;
  double procToOpenMs = -1;
  double bagLoadMs = -1;
  qint64 bagProps = 0;
  double bagMB = 0;
  double startupMs = -1;
};

StartupFigures& figures() {
  static StartupFigures f;
  return f;
}

QString whole(double ms) { return QString::number(qRound64(ms)); }

void FirstIdle() {
  StartupFigures& f = figures();
  const double now = Clock::Microseconds();
  const double openMs = (f.openDoneUs - f.openUs) / 1000.0;
  const double idleMs = (now - f.openDoneUs) / 1000.0;
  QString line;
  if (f.procToOpenMs >= 0) {
    f.startupMs = f.procToOpenMs + openMs + idleMs;
    line = QStringLiteral("startup ") + whole(f.startupMs) + QStringLiteral(" ms: before App.Open ") +
           whole(f.procToOpenMs) + QStringLiteral(" + App.Open ") + whole(openMs) + QStringLiteral(" + to idle ") +
           whole(idleMs);
  } else {
    f.startupMs = openMs + idleMs;
    line = QStringLiteral("startup ") + whole(f.startupMs) + QStringLiteral(" ms: App.Open ") + whole(openMs) +
           QStringLiteral(" + to idle ") + whole(idleMs);
  }
  if (f.bagLoadMs >= 0)
    line += QStringLiteral(" | bag ") + whole(f.bagLoadMs) + QStringLiteral(" ms, ") + QString::number(f.bagProps) +
            QStringLiteral(" props, ") + whole(f.bagMB) + QStringLiteral(" MB");
  WriteLine(line);
}

}  // namespace

QString PerfFile() {
  const QString support = AppInfo::UserSupport();
  if (support.isEmpty()) return {};
  const QDir folder(support);
  if (!folder.mkpath(QStringLiteral("logs"))) return {};
  return folder.filePath(QStringLiteral("logs/perf.log"));
}

QString VersionText() {
  const Globals::VersionNumbers v = Globals::RunningVersion();
  return QStringLiteral("%1.%2.%3.%4").arg(v.major).arg(v.minor).arg(v.bug).arg(v.nonRelease);
}

void WriteLine(const QString& text) {
  const QString line = u'[' + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("] ") +
                       Globals::BuildArch() + u' ' + text;
  Globals::AppendCrashLog(QStringLiteral("PERF"), text);
  QString path = PerfFile();
  if (path.isEmpty()) return;
  StartupFigures& f = figures();
  if (!f.headerWritten && QFileInfo(path).size() > kRotateBytes) {
    const QString old = path + QStringLiteral(".old");
    QFile::remove(old);
    if (!QFile::rename(path, old)) return;
  }
  QFile file(path);
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  if (!f.headerWritten) {
    f.headerWritten = true;
    file.write((QStringLiteral("== ") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                QStringLiteral(" Quillhaven ") + VersionText() + QStringLiteral(" Windows ") + Globals::BuildArch() +
                QStringLiteral(" ==\n"))
                   .toUtf8());
  }
  file.write((line + u'\n').toUtf8());
}

bool ProcessTimes(double& sinceCreationMs, double& cpuMs) {
  QFile stat(QStringLiteral("/proc/self/stat"));
  QFile uptime(QStringLiteral("/proc/uptime"));
  if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly)) return false;
  // The command name (field 2) may hold blanks: count fields after its ")".
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0) return false;
  const QList<QByteArray> fields = line.mid(close + 2).split(' ');
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  // Fields 14, 15 and 22 of the line: user and system time, start time.
  if (fields.size() < 20 || ticksPerSecond <= 0) return false;
  bool ok = false;
  const double upSeconds = uptime.readAll().split(' ').value(0).toDouble(&ok);
  if (!ok) return false;
  const double ticks = double(ticksPerSecond);
  sinceCreationMs = (upSeconds - fields[19].toDouble() / ticks) * 1000.0;
  cpuMs = (fields[11].toDouble() + fields[12].toDouble()) / ticks * 1000.0;
  return true;
}

void AppOpenBegin() {
  StartupFigures& f = figures();
  f.openUs = Clock::Microseconds();
  double age = 0;
  double cpu = 0;
  f.procToOpenMs = ProcessTimes(age, cpu) ? age : -1;
}

void BagLoaded(double micros) {
  StartupFigures& f = figures();
  f.bagLoadMs = micros / 1000.0;
  f.bagProps = qint64(PropM::PBstart.size());
  if (PropM::PropBagStream) f.bagMB = double(PropM::PropBagStream->size()) / 1048576.0;
}

void AppOpenEnd() {
  figures().openDoneUs = Clock::Microseconds();
  // Runs once the event loop is free again: the window has been shown.
  QTimer::singleShot(0, &FirstIdle);
}

double StartupMs() { return figures().startupMs; }

}  // namespace PerfLog
