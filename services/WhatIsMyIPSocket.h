#pragma once
// The public-address query: one GET of the maker's page, whose answer (the
// address under which the page sees the client) is written as one line to
// the chat log of the room that is current when it arrives.
#include "net/HTTP11Socket.h"

class WhatIsMyIPSocket final : public HTTP11Socket {
  Q_OBJECT
 public:
  explicit WhatIsMyIPSocket(QObject* parent = nullptr);
  ~WhatIsMyIPSocket() override;

  // The longest answer that is shown as an address; anything longer, or
  // anything that is not a dotted IPv4 address, reads as "no IPv4 seen".
  static constexpr int MaxAddressBytes = 64;

 protected:
  void PageReceived(const QString& url, qint64 status, const Dictionary& headers, const QByteArray& content,
                    const TextEncoding& encoding) override;
  void Error(qint64 code) override;
};
