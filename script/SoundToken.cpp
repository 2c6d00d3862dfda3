#include "script/SoundToken.h"

#include "common/RuntimeException.h"

std::int64_t SoundToken::toInteger() const {
  if (!data) throw NilObjectException(QStringLiteral("The sound token holds no sound."));
  return data->position();
}

QByteArray SoundToken::toString() const { return data ? data->name().toUtf8() : QByteArray(); }
