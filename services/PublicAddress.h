#pragma once
// The public-address queries in flight. The list is what keeps each query
// alive until it has reported.
#include <memory>
#include <vector>

class WhatIsMyIPSocket;

namespace Globals {

// Starts one query of the public-address page (the setting
// Pref::whatismyipurl) and returns at once; a query that cannot even start
// is dropped silently.
void StartWhatIsMyIP();

// Takes the query out of the list (the last entry that is this very
// object); nothing for a null or unknown query. The query object itself goes
// once control is back in the event loop, so a query may forget itself from
// its own events.
void ForgetWhatIsMyIPSocket(const WhatIsMyIPSocket* socket);

// The queries in flight, oldest first.
[[nodiscard]] const std::vector<std::shared_ptr<WhatIsMyIPSocket>>& PendingWhatIsMyIP();
// Abandons every query in flight: none of them reports any more.
void AbandonWhatIsMyIP();

}  // namespace Globals
