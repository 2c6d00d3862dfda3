#include "common/FileNamePolicy.h"

namespace FileNamePolicy {

bool isSafeComponent(QStringView name) {
  if (name.isEmpty() || name == u"." || name == u"..") return false;
  for (const QChar ch : name) {
    const char16_t c = ch.unicode();
    if (c == u'/' || c == u'\\') return false;
    // C0 controls, DEL and C1 controls.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
  }
  // "C:" names a drive (or a drive-relative path) on systems with drives.
  if (name.size() >= 2 && name[1] == u':' && name[0].unicode() < 0x80 && name[0].isLetter()) return false;
  return true;
}

bool isSafeMediaName(QStringView name) {
  return isSafeComponent(name) && !name.startsWith(u'.') && !name.contains(u'"');
}

}  // namespace FileNamePolicy
