#include "common/SoundFormat.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace Globals {

QString whatFormat(const QString& filePath) {
  if (filePath.isEmpty()) return {};
  const QFileInfo info(filePath);
  if (!info.exists() || !info.isFile()) return {};
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Twelve bytes hold every signature below; anything under eleven is too
  // short to be a sound worth playing.
  const QByteArray head = file.read(12);
  file.close();
  if (head.size() < 11) return {};

  if (head.startsWith("MThd")) return QStringLiteral("MID");
  // Other formats (WebP pictures, AVI movies) are RIFF files too.
  if (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") return QStringLiteral("WAV");
  if (head.startsWith("ID3")) return QStringLiteral("MP3");
  // An untagged MP3 starts with a frame: eleven set bits of frame sync.
  const auto b0 = static_cast<unsigned char>(head[0]);
  const auto b1 = static_cast<unsigned char>(head[1]);
  if (b0 == 0xFF && (b1 & 0xE0) == 0xE0) return QStringLiteral("MP3");
  return {};
}

}  // namespace Globals
