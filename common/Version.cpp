#include "common/Version.h"

#include "common/AppInfo.h"

namespace Globals {
namespace {

// The number's digits with zeros in front up to `width` (a longer number
// stays whole).
QString Padded(int number, int width) { return QString::number(number).rightJustified(width, u'0'); }

// The joined digits read as one number; a text too long for 64 bits gives 0
// rather than a wrapped value.
qint64 CodeOf(const QString& digits) {
  bool ok = false;
  const qint64 code = digits.toLongLong(&ok);
  return ok ? code : 0;
}

}  // namespace

VersionNumbers RunningVersion() {
  return {AppInfo::MajorVersion, AppInfo::MinorVersion, AppInfo::BugVersion, AppInfo::NonReleaseVersion};
}

QString UserAgent(const VersionNumbers& v) {
  return QStringLiteral("Quillhaven/") + QString::number(v.major) + u'.' + QString::number(v.minor) + u'.' +
         QString::number(v.bug) + QString::number(v.nonRelease) + QStringLiteral(" (Windows) gzip");
}

QString UserAgent() { return UserAgent(RunningVersion()); }

qint64 AppVersionCode(const VersionNumbers& v) {
  return CodeOf(QString::number(v.major) + QString::number(v.minor) + Padded(v.bug, 4) + Padded(v.nonRelease, 2));
}

qint64 AppVersionCode() { return AppVersionCode(RunningVersion()); }

qint64 AppVersionShort(const VersionNumbers& v) {
  return CodeOf(QString::number(v.major) + QString::number(v.minor) + Padded(v.bug, 3) + QString::number(v.nonRelease));
}

qint64 AppVersionShort() { return AppVersionShort(RunningVersion()); }

QString BuildArch() { return QStringLiteral("64-bit"); }

}  // namespace Globals
