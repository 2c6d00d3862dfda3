#pragma once
// The program's side of the web-view bridge library Glazewick: each call
// looks up its export by name in the library beside the program on first
// use and keeps the address. A missing library or export raises
// FunctionNotFoundException. Handles are signed 32-bit; results are 0 for
// success and -1 for a bad handle or argument.
#include <QString>

namespace WebView2 {

qint32 WV2_NavigateView(qint32 handle, const QString& url);
qint32 WV2_ExecuteScriptView(qint32 handle, const QString& script);
// Window pixels.
qint32 WV2_SetBoundsView(qint32 handle, qint32 left, qint32 top, qint32 right, qint32 bottom);
qint32 WV2_SetVisibleView(qint32 handle, qint32 visible);
qint32 WV2_SetTransparentView(qint32 handle, qint32 transparent);
qint32 WV2_SuspendView(qint32 handle);
qint32 WV2_DestroyView(qint32 handle);

// Composition views: web embeds are made as composition views while this is
// on ("~webcomp on/off"); each such view composes the page between a room
// background below it and an overlay above it, both pushed as premultiplied
// BGRA rows of exactly 4 × width bytes in display pixels, copied during the
// call. RaiseView puts the view's host on top of its siblings.
inline bool compositionMode = true;
qint32 WV2_UpdateOverlay(qint32 handle, const void* pixels, qint32 width, qint32 height);
qint32 WV2_UpdateRoomBg(qint32 handle, const void* pixels, qint32 width, qint32 height);
qint32 WV2_RaiseView(qint32 handle);

// The library's file beside the program.
[[nodiscard]] QString LibraryPath();
// Uses the library at `path` from the next call on, forgetting every export
// found so far (tests load a recording stand-in this way).
void UseLibrary(const QString& path);

}  // namespace WebView2
