#include "services/PublicAddress.h"

#include "common/Pref.h"
#include "common/Version.h"
#include "services/WhatIsMyIPSocket.h"

namespace Globals {
namespace {

std::vector<std::shared_ptr<WhatIsMyIPSocket>> mPendingWhatIsMyIP;

}  // namespace

void StartWhatIsMyIP() {
  // Deleted later, never inside one of its own events.
  std::shared_ptr<WhatIsMyIPSocket> socket(new WhatIsMyIPSocket, [](WhatIsMyIPSocket* s) { s->deleteLater(); });
  mPendingWhatIsMyIP.push_back(socket);
  try {
    socket->SetRequestHeader(QStringLiteral("User-Agent"), UserAgent());
    socket->SetRequestHeader(QStringLiteral("Connection"), QStringLiteral("close"));
    socket->Get(Pref::whatismyipurl);
  } catch (...) {
    ForgetWhatIsMyIPSocket(socket.get());
  }
}

void ForgetWhatIsMyIPSocket(const WhatIsMyIPSocket* socket) {
  if (!socket) return;
  for (auto it = mPendingWhatIsMyIP.rbegin(); it != mPendingWhatIsMyIP.rend(); ++it)
    if (it->get() == socket) {
      mPendingWhatIsMyIP.erase(std::next(it).base());
      return;
    }
}

const std::vector<std::shared_ptr<WhatIsMyIPSocket>>& PendingWhatIsMyIP() { return mPendingWhatIsMyIP; }

void AbandonWhatIsMyIP() {
  for (const auto& socket : mPendingWhatIsMyIP) socket->ShutDown(false);
  mPendingWhatIsMyIP.clear();
}

}  // namespace Globals
