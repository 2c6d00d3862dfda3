#pragma once
// What a caller of an abortable GDI+ image drawing implements: GDI+ asks it
// from time to time whether to stop.
#include <QVariant>

class ImageAborter {
 public:
  virtual ~ImageAborter() = default;
  // True asks GDI+ to stop drawing. `data` is the caller's callback data.
  virtual bool ImageAbort(const QVariant& data) = 0;
};
