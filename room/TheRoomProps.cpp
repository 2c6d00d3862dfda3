#include "room/TheRoom.h"

#include "props/PropM.h"

void TheRoom::ReceivedPropData(const ByteBlock& m) {
  // The prop store decodes it once, caches it and files it in the bag; a
  // message too short for its fields raises before anything is kept.
  (void)PropM::CacheProp(true, -1, m, true);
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
