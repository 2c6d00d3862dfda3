#pragma once
// One picture state of a spot: which room picture it shows and where, with
// its picture adjustments. Temporary states exist on this client only and
// never reach an operator's save.
#include <QtGlobal>

class DoorStateInfo final {
 public:
  DoorStateInfo(qint64 picId, qint64 picX, qint64 picY, bool temp) : picId(picId), picX(picX), picY(picY), temp(temp) {}

  qint64 picId = 0;
  qint64 picX = 0;
  qint64 picY = 0;
  bool temp = false;
  double opacity = 1.0;
  double saturation = 1.0;
  double contrast = 1.0;
  double brightness = 0.0;
  double blur = 0.0;
  qint64 hue = 0;
  qint64 macAngle = 0;
};
