#pragma once
// What keeps network objects alive on its own (requests that hold their
// sockets, connections parked for later) must let go while the framework
// still stands: an object destroyed in static destruction, after the
// application object, touches what is already gone.
namespace ReleaseAtQuit {

// Runs `release` when the application is about to quit, and once more as
// the application object begins to go, for a program that ends without
// leaving its event loop or starts a request after it. Each function is
// registered once however often it is given. False while there is no
// application object yet.
bool install(void (*release)());

}  // namespace ReleaseAtQuit
