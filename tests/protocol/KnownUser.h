#pragma once
// The known user of the logon tests: "Ann", with fixed client-identity
// blocks (11 22 33 44 55 66 77 88 and 99 AA BB CC DD EE FF 00).
#include "protocol/LogonMessage.h"

#include <QByteArray>

inline const QByteArray kKnownClientIdA = QByteArray::fromHex("1122334455667788");
inline const QByteArray kKnownClientIdB = QByteArray::fromHex("99aabbccddeeff00");

// The fields of the known user's logon, room 0.
inline LogonMessage::Fields KnownUserLogon(qint64 version, bool littleEndian, bool retry = false) {
  LogonMessage::Fields f;
  f.clientIdA[0] = 0x11223344;
  f.clientIdA[1] = 0x55667788;
  f.clientIdB[0] = 0x99AABBCC;
  f.clientIdB[1] = 0xDDEEFF00;
  f.name = "Ann";
  f.version = version;
  f.retry = retry;
  f.littleEndian = littleEndian;
  return f;
}
