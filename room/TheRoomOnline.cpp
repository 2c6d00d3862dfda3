// Who is signed on anywhere on the server, and worn prop ids as text.
#include "room/TheRoom.h"

#include "room/UserInfo.h"

#include <QRegularExpression>

namespace {
constexpr qsizetype kMaxTextIds = 10;
}  // namespace

void TheRoom::MarkUserOnline(qint64 userId) {
  // Until the first user list every id counts as online; a log-on alone
  // must not make everybody else offline.
  if (userId <= 0 || !mOnlineUserIds) return;
  mOnlineUserIds->insert(userId);
}

void TheRoom::MarkUserOffline(qint64 userId) {
  if (userId <= 0 || !mOnlineUserIds) return;
  mOnlineUserIds->erase(userId);
}

bool TheRoom::IsUserOnlineGlobally(qint64 userId) const {
  if (userId <= 0) return false;
  if (getUser(userId)) return true;
  return !mOnlineUserIds || mOnlineUserIds->empty() || mOnlineUserIds->contains(userId);
}

void TheRoom::PopulateOnlineFromUserList(const std::optional<ByteBlock>& list) {
  if (!list) return;
  // The new set replaces the old one before the records are read: a list
  // cut short keeps the ids read before the cut.
  mOnlineUserIds.emplace();
  const qint64 count = list->Int32Value(8);
  qsizetype at = 12;
  for (qint64 k = 0; k < count; ++k) {
    const qint64 id = list->Int32Value(at);
    if (id >= 1) mOnlineUserIds->insert(id);
    const qint64 length = list->UInt8Value(at + 8);
    at += 12 + length - (length % 4);
  }
}

QString TheRoom::ID2String(const std::shared_ptr<UserInfo>& occupant) {
  QString text;
  if (!occupant) return text;
  for (const qint64 id : occupant->toPropIds()) text += u' ' + QString::number(id);
  return text;
}

QList<qint64> TheRoom::IDstring2DATA(const QString& text) {
  QString plain = text;
  plain.remove(u'[').remove(u']');
  static const QRegularExpression leadingNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  QList<qint64> ids;
  for (const QString& piece : plain.split(u' ')) {
    if (piece.isEmpty()) continue;
    if (ids.size() >= kMaxTextIds) break;
    const QRegularExpressionMatch number = leadingNumber.match(piece);
    ids.append(number.hasMatch() ? qint64(number.captured(0).toDouble()) : 0);
  }
  return ids;
}
