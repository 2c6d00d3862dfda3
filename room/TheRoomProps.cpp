#include "room/TheRoom.h"

void TheRoom::ReceivedPropData(const ByteBlock& m) {
  // Decoding a prop belongs to the prop store; until it reads them the data
  // is consumed. The size is read so a truncated header still fails here.
  Q_UNUSED(m.Int32Value(16));
}

void TheRoom::ReceivedPropRequest(const ByteBlock& m) {
  const qint64 id = m.Int32Value(16);
  if (id <= -2147483440) return;
  sendBagProp(id, m.UInt32Value(20));
}

void TheRoom::ReceivedPropDrop(const ByteBlock& m) {
  LOOSEpropADD(m.Int16Value(20), m.Int16Value(22), m.Int32Value(12), quint32(m.Int32Value(16)), false);
}

void TheRoom::ReceivedPropMove(const ByteBlock& m) {
  // The lists hold a placeholder first, so the server's index moves up one.
  LOOSEpropMOVE(m.Int16Value(16), m.Int16Value(18), qint64(m.Int32Value(12)) + 1);
}

void TheRoom::ReceivedPropDelete(const ByteBlock& m) { LOOSEpropDELETE(m.Int32Value(12)); }

void TheRoom::ReceivedPropRanks(const ByteBlock& m) {
  roomPropDropRank = m.Int16Value(16);
  roomPropFreezeRank = m.Int16Value(18);
}
