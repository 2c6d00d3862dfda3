#pragma once
// The binding of the Reelmint media bridge: each operation looks up its
// "Reelmint_" export in the bridge library on first use and calls it. A
// missing library or export raises FunctionNotFoundException (IsAvailable
// answers false instead). Handles belong to the bridge.
#include <QString>

#include <cstdint>

namespace libmf {

// True when the library loads and exports Reelmint_IsAvailable (looked up,
// not called).
[[nodiscard]] bool IsAvailable();
// Opens a video; the four values are set when it opens. Null when it
// cannot be opened (MFGetLastError and MFGetLastHR tell why).
[[nodiscard]] void* MFOpen(const QString& nativePath, std::int32_t& width, std::int32_t& height, double& seconds,
                           double& fps);
// Extracts up to `count` frames spread over `spanMs` from the start (or
// from `startMs`); the number held, 0 or less for none.
[[nodiscard]] std::int32_t MFExtractFrames(void* handle, std::int32_t count, std::int32_t spanMs, double unused);
[[nodiscard]] std::int32_t MFExtractFramesRange(void* handle, std::int32_t count, std::int32_t spanMs, double unused,
                                                std::int32_t startMs);
// A frame's pixels (rows of width x 4 bytes: blue, green, red, straight
// alpha), valid until MFClose; null for a missing frame.
[[nodiscard]] const unsigned char* MFGetFramePixels(void* handle, std::int32_t index);
[[nodiscard]] std::int32_t MFGetFrameDelay(void* handle, std::int32_t index);
// The duration in ms; 0 or less when the bridge does not know it.
[[nodiscard]] std::int32_t MFGetDuration(void* handle);
// Closes the handle; a null handle is ignored without touching the library.
void MFClose(void* handle);
[[nodiscard]] std::int32_t MFGetLastError();
[[nodiscard]] std::int32_t MFGetLastHR();

// The bridge library's path: beside the executable.
[[nodiscard]] QString LibraryPath();
// Uses the library at that path from now on (tests load a fake bridge).
void UseLibrary(const QString& path);

}  // namespace libmf
