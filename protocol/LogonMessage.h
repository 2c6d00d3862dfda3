#pragma once
// The logon message (MessageCode::Registration), the client's answer to the server's greeting:
// 140 bytes, a 12-byte header and a 128-byte body, every integer in the
// connection's byte order and every byte not named zero.
#include "common/ByteBlock.h"

#include <QByteArray>
#include <QtGlobal>

namespace LogonMessage {

inline constexpr qsizetype kSize = 140;
// The longest user name the message holds, in bytes.
inline constexpr qsizetype kMaxNameBytes = 31;

struct Fields {
  // The two client-identity blocks, two 32-bit words each, sent unchanged.
  quint32 clientIdA[2] = {0, 0};
  quint32 clientIdB[2] = {0, 0};
  // The user name in the server's text encoding; bytes past kMaxNameBytes
  // are not sent (callers cut by whole characters first).
  QByteArray name;
  // The room asked for; only its low 16 bits are sent.
  qint64 roomId = 0;
  // The program's short version number (Globals::AppVersionShort).
  qint64 version = 0;
  // A logon repeated by the same room drops one capability bit.
  bool retry = false;
  bool littleEndian = false;
};

// The whole message.
[[nodiscard]] ByteBlock Build(const Fields& fields);

// The user name as the logon sends it: the name cleaned of control and
// invisible characters ("Guest" when nothing is left), in the encoding named
// (Windows-1252 for an empty or unknown name), shortened by whole characters
// to at most kMaxNameBytes bytes.
[[nodiscard]] QByteArray NameBytes(const QString& name, const QString& encodingName);

}  // namespace LogonMessage
