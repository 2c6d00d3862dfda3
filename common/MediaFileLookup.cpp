#include "common/MediaFileLookup.h"

#include "common/AppInfo.h"
#include "common/FileNamePolicy.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace MediaFileLookup {
namespace {

// The entry of `folder` called `part`: exactly so named, else the first (in
// name order) that differs only in letter case. Links are not entries here.
QString entryOf(const QString& folder, const QString& part) {
  const QFileInfo exact(folder + QLatin1Char('/') + part);
  if (exact.isSymLink()) return {};
  if (exact.exists()) return exact.filePath();
  const QStringList names =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& name : names) {
    if (name.compare(part, Qt::CaseInsensitive) != 0) continue;
    const QFileInfo info(folder + QLatin1Char('/') + name);
    if (!info.isSymLink()) return info.filePath();
  }
  return {};
}

// The item the relative parts name below `folder`; empty when a part is
// missing or a link, or a folder on the way is a file.
QString resolve(QString folder, const QStringList& parts) {
  for (const QString& part : parts) {
    if (!QFileInfo(folder).isDir()) return {};
    folder = entryOf(folder, part);
    if (folder.isEmpty()) return {};
  }
  return folder;
}

}  // namespace

QString MediaFolder() {
  const QString support = AppInfo::UserSupport();
  if (support.isEmpty()) return {};
  return support + QStringLiteral("/Media");
}

QString FindScriptMediaFile(const QString& mediaFolder, const QString& serverFolder, const QString& name) {
  if (mediaFolder.isEmpty()) return {};
  // The media folder itself is the user's to place (it may be a link to
  // another disk); only what a script names below it is held inside.
  if (!QFileInfo(mediaFolder).isDir()) return {};
  QString path = name;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QStringList nameParts = path.split(QLatin1Char('/'));
  QList<QStringList> places = {{QStringLiteral("Pictures")}, {QStringLiteral("Sounds")}};
  if (serverFolder.isEmpty()) {
    places += places;
  } else if (FileNamePolicy::isSafeComponent(serverFolder)) {
    places += {{serverFolder, QStringLiteral("Pictures")}, {serverFolder, QStringLiteral("Sounds")}};
  }
  for (const QStringList& place : places) {
    const QString found = resolve(mediaFolder, place + nameParts);
    if (!found.isEmpty()) return found;
  }
  return {};
}

}  // namespace MediaFileLookup
