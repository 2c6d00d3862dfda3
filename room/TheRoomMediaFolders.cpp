// Where a room keeps its server's pictures and sounds: "Media" below the
// per-user data folder holds the shared "Pictures" and "Sounds" and one
// folder per server with its own.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/FileNamePolicy.h"
#include "common/FolderItem.h"
#include "common/StringUtils.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QColor>
#include <QDir>

namespace {

// Makes the folder when missing; false (the user told why) when it cannot
// be made.
bool ensureFolder(FolderItem& folder) {
  if (folder.IsFolder()) return true;
  folder.CreateAsFolder();
  if (folder.LastErrorCode() < 100 && folder.IsFolder()) return true;
  QString text = QStringLiteral("Error creating directory ") + QDir::toNativeSeparators(folder.NativePath());
  text += QStringLiteral(" (error ") + QString::number(folder.LastErrorCode()) + u')';
  if (const auto parent = folder.Parent()) {
    if (!parent->IsReadable()) text += QStringLiteral(" You do not have read access.");
    if (!parent->IsWriteable()) text += QStringLiteral(" You do not have write access.");
  }
  Globals::DebugLogCat(Globals::DebugCat::GFX, text, QColor(0xCC, 0, 0));
  if (const auto& show = RoomHosting::Host().ShowMessage) show(text);
  return false;
}

}  // namespace

QString TheRoom::MediaRoot() {
  const QString support = AppInfo::UserSupport();
  return support.isEmpty() ? QString() : support + QStringLiteral("/Media");
}

QString TheRoom::ServerMediaName(const QString& server, const QString& host, qint64 port) {
  const QString name = StringUtils::filterMediaName(server);
  if (name.isEmpty()) return {};
  // The host keeps its dots as dashes: the name filter drops dots, which
  // would make "1.23.4.5" and "12.3.4.5" one folder.
  QString place = host.toLower();
  for (QChar& c : place)
    if (!c.isLetterOrNumber()) c = u'-';
  return name + u'_' + place + u'_' + QString::number(port);
}

void TheRoom::RequestMediaDirectory(QString& file, const QString& name, const QString& kind) {
  file.clear();
  // A folder is named only once the server's name is known; a name that
  // would leave the folder names no file.
  if (serverMedia.isEmpty() || !FileNamePolicy::isSafeComponent(serverMedia)) return;
  if (!FileNamePolicy::isSafeMediaName(name)) {
    Globals::DebugLogCat(Globals::DebugCat::GFX, QStringLiteral("[SEC] media file name refused: ") + name,
                         QColor(0xCC, 0, 0));
    return;
  }
  const QString root = MediaRoot();
  if (root.isEmpty()) return;
  FolderItem folder(root);
  if (!ensureFolder(folder)) return;
  folder = folder.Child(serverMedia);
  if (!ensureFolder(folder)) return;
  folder = folder.Child(kind);
  if (!ensureFolder(folder)) return;
  file = folder.Child(name).NativePath();
}

QStringList TheRoom::MediaFolders() {
  const QString root = MediaRoot();
  if (root.isEmpty()) return {};
  QStringList folders{root + QStringLiteral("/Pictures")};
  if (!serverMedia.isEmpty() && FileNamePolicy::isSafeComponent(serverMedia))
    folders << root + u'/' + serverMedia + QStringLiteral("/Pictures");
  return folders;
}
