#pragma once
// Frees groups of interpreter objects that refer only to each other: an
// array put into itself, a variable held by an array literal that is its
// value, a block's context whose variables hold the block. Reference counts
// never reach zero in such a group, so without this a script could keep
// building memory that nothing reaches.
//
// The collector looks at every live container (see IptObject). A container
// whose count is higher than the references other containers hold to it is
// held from outside (a manager, a command at work, a test); everything
// reachable from those stays, and the rest is garbage, which is broken up
// and freed. It runs only where no code holds an uncounted pointer to a
// script object: between steps, at the end of a run, at a manager's teardown
// and in commands before they make many objects.
//
// Collections are paced by what scripts make (IptObject::noteMade): one
// falls due once they have made as much as the last collection found held
// (and more than a floor), so the time spent collecting stays in proportion
// to what is made, and garbage never grows past about what scripts hold.
// Plain steps that make no containers, elements or texts never bring one on.
#include <cstddef>
#include <cstdint>

namespace IptCollector {

// Frees every group of containers that nothing outside the group refers to.
void collect();
// Collects when what was made since the last collection passes the threshold.
void collectIfDue();
// For a command about to make `units` at once (ARRAY's elements): collects
// first when they would pass the threshold, then counts them as made.
void makingRoom(std::int64_t units);
// The number of live containers.
[[nodiscard]] std::size_t liveContainers();

}  // namespace IptCollector
