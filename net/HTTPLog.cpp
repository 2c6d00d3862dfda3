#include "net/HTTPLog.h"

#include "common/CrashRing.h"

#include <QColor>

namespace HTTPLog {

QString safeUrl(const QString& url) {
  qsizetype cut = url.size();
  for (const QChar c : {u'?', u'#'}) {
    const qsizetype at = url.indexOf(c);
    if (at >= 0 && at < cut) cut = at;
  }
  return url.left(cut);
}

void green(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0x00, 0xFF, 0x00)); }
void orange(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0xCC, 0x66, 0x00)); }
void red(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0xFF, 0x00, 0x00)); }

}  // namespace HTTPLog
