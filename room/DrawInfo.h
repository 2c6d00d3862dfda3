#pragma once
// One paint stroke of the room, kept as the server sent it: its command type
// and data travel back unchanged in an operator's save.
#include <QByteArray>

class DrawInfo final {
 public:
  DrawInfo(QByteArray data, bool littleEndian, qint64 type)
      : type(type), rawData(std::move(data)), littleEndian(littleEndian) {}

  qint64 type = 0;
  QByteArray rawData;
  bool littleEndian = true;
};
