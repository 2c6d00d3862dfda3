#include "protocol/ZivezaDudazi.h"

#include "common/Pref.h"
#include "common/Version.h"
#include "protocol/LogonMessage.h"

void ZivezaDudazi::sendRegistration() {
  if (sentregi) return;
  Pref::EnsureClientIds();
  // The settings keep each block as eight bytes, read as two big-endian
  // words; the server gets the words in the connection's byte order.
  const ByteBlock idA(Pref::clientIdA, false);
  const ByteBlock idB(Pref::clientIdB, false);

  LogonMessage::Fields f;
  f.clientIdA[0] = idA.UInt32Value(0);
  f.clientIdA[1] = idA.UInt32Value(4);
  f.clientIdB[0] = idB.UInt32Value(0);
  f.clientIdB[1] = idB.UInt32Value(4);
  f.name = LogonMessage::NameBytes(sessionNick.isEmpty() ? Pref::nametext() : sessionNick, serverTextEncoding);
  f.roomId = userroomid;
  f.version = Globals::AppVersionShort();
  f.retry = retryregistration;
  f.littleEndian = servertype;

  // Set first: a write that fails on a closing connection is not retried on
  // that connection.
  sentregi = true;
  Write(LogonMessage::Build(f).Bytes());
}
