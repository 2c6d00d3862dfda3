#pragma once
// Connects the prop codec to the rooms above it: refreshing the places that
// show a prop, the ids the active room uses, and the active room's paints.
namespace PropHookup {

// Installs the prop codec's room host; the start-up calls it before any
// prop is cached.
void Install();

}  // namespace PropHookup
