#pragma once
// The HTTP/1.1 client socket of the program's web requests.
#include "common/LiveCounter.h"

#include <QObject>

#include <memory>
#include <vector>

class HTTP11Socket : public QObject, public LiveCounter<HTTP11Socket> {
  Q_OBJECT
 public:
  explicit HTTP11Socket(QObject* parent = nullptr);
  ~HTTP11Socket() override;

  // The number of HTTP socket objects alive.
  [[nodiscard]] static qint64 LiveCount() { return Live(); }

  // Sockets that nobody else owns are kept here while their request runs.
  static inline std::vector<std::shared_ptr<HTTP11Socket>> InFlight;
  // The number of sockets in InFlight.
  [[nodiscard]] static qint64 HeldCount() { return qint64(InFlight.size()); }
};
