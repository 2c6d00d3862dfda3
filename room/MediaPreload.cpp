#include "room/MediaPreload.h"

#include "common/FileNamePolicy.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace MediaPreload {
namespace {

constexpr qsizetype kLongestName = 120;

QString extensionOf(QString name) {
  if (name.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive)) name.chop(4);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

QString keyOf(const QString& file) {
  QString key = file.toLower();
  if (key.endsWith(QStringLiteral(".tmp"))) key.chop(4);
  return key;
}

struct Table {
  QHash<QString, std::weak_ptr<TheRoom>> pending;
  QSet<QString> quiet;
};

Table& table() {
  static Table t;
  return t;
}

}  // namespace

QString FolderFor(const QString& requested) {
  const QString name = requested.trimmed();
  if (name.isEmpty() || name.size() > kLongestName || name.startsWith(u'.') || !name.contains(u'.')) return {};
  for (const QString& bad :
       {QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral(":"), QStringLiteral(".."), QStringLiteral("*"),
        QStringLiteral("?"), QStringLiteral("\""), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("|")})
    if (name.contains(bad)) return {};
  if (!FileNamePolicy::isSafeMediaName(name)) return {};
  static const QStringList sounds{QStringLiteral("mp3"), QStringLiteral("wav"),  QStringLiteral("ogg"),
                                  QStringLiteral("mid"), QStringLiteral("midi"), QStringLiteral("m4a"),
                                  QStringLiteral("aac"), QStringLiteral("flac")};
  static const QStringList pictures{QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                    QStringLiteral("gif"), QStringLiteral("webp"), QStringLiteral("bmp"),
                                    QStringLiteral("mp4"), QStringLiteral("webm"), QStringLiteral("m4v"),
                                    QStringLiteral("mov")};
  const QString extension = name.mid(name.lastIndexOf(u'.') + 1).toLower();
  if (sounds.contains(extension)) return QStringLiteral("Sounds");
  if (pictures.contains(extension)) return QStringLiteral("Pictures");
  return {};
}

bool IsVideoName(const QString& name) {
  const QString extension = extensionOf(name);
  return extension == QStringLiteral("mp4") || extension == QStringLiteral("webm") ||
         extension == QStringLiteral("m4v") || extension == QStringLiteral("mov");
}

bool ContentMatches(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = in.read(12);
  if (head.size() < 4) return false;
  const QString extension = extensionOf(file);
  const auto at = [&](qsizetype offset, const QByteArray& magic) { return head.mid(offset, magic.size()) == magic; };
  if (extension == QStringLiteral("png")) return at(0, QByteArrayLiteral("\x89PNG"));
  if (extension == QStringLiteral("jpg") || extension == QStringLiteral("jpeg"))
    return at(0, QByteArrayLiteral("\xFF\xD8\xFF"));
  if (extension == QStringLiteral("gif")) return at(0, QByteArrayLiteral("GIF8"));
  if (extension == QStringLiteral("webp")) return at(0, QByteArrayLiteral("RIFF")) && at(8, QByteArrayLiteral("WEBP"));
  if (extension == QStringLiteral("bmp")) return at(0, QByteArrayLiteral("BM"));
  if (extension == QStringLiteral("wav")) return at(0, QByteArrayLiteral("RIFF")) && at(8, QByteArrayLiteral("WAVE"));
  if (extension == QStringLiteral("ogg")) return at(0, QByteArrayLiteral("OggS"));
  if (extension == QStringLiteral("mid") || extension == QStringLiteral("midi"))
    return at(0, QByteArrayLiteral("MThd"));
  if (extension == QStringLiteral("flac")) return at(0, QByteArrayLiteral("fLaC"));
  if (extension == QStringLiteral("mp3"))
    return at(0, QByteArrayLiteral("ID3")) || (quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0);
  if (extension == QStringLiteral("aac")) return quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xF6) == 0xF0;
  if (extension == QStringLiteral("mp4") || extension == QStringLiteral("m4a") || extension == QStringLiteral("m4v") ||
      extension == QStringLiteral("mov"))
    return at(4, QByteArrayLiteral("ftyp")) || at(4, QByteArrayLiteral("moov")) || at(4, QByteArrayLiteral("mdat")) ||
           at(4, QByteArrayLiteral("wide")) || at(4, QByteArrayLiteral("free"));
  if (extension == QStringLiteral("webm")) return at(0, QByteArrayLiteral("\x1A\x45\xDF\xA3"));
  return false;
}

void Track(const QString& file, const std::shared_ptr<TheRoom>& room, bool quiet) {
  const QString key = keyOf(file);
  table().pending.insert(key, room);
  if (quiet) table().quiet.insert(key);
}

bool IsTracked(const QString& file) { return table().pending.contains(keyOf(file)); }

std::shared_ptr<TheRoom> Take(const QString& file, bool& quiet) {
  const QString key = keyOf(file);
  quiet = false;
  const auto it = table().pending.find(key);
  if (it == table().pending.end()) return nullptr;
  std::shared_ptr<TheRoom> room = it->lock();
  table().pending.erase(it);
  quiet = table().quiet.remove(key);
  return room;
}

}  // namespace MediaPreload
