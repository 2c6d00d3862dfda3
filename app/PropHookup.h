#pragma once
// Connects the prop codec to the rooms above it: refreshing the places that
// show a prop, the ids the active room uses, and the active room's paints;
// and the prop bag store to the program's message boxes, alerts, keys and
// the active room's log.
namespace PropHookup {

// Installs the prop codec's room host; the start-up calls it before any
// prop is cached.
void Install();
// Installs the prop bag store's host (Install does this too).
void InstallBagHost();

}  // namespace PropHookup
