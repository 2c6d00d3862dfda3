#include "script/FileToken.h"

#include "common/RuntimeException.h"

#include <QFileInfo>

std::int64_t FileToken::toInteger() const {
  if (data.isEmpty()) throw NilObjectException(QStringLiteral("The file token holds no file."));
  return QFileInfo(data).size();
}

QByteArray FileToken::toString() const {
  if (data.isEmpty()) return {};
  return QFileInfo(data).fileName().toUtf8();
}
