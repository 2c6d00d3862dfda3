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

// The library's file beside the program.
[[nodiscard]] QString LibraryPath();
// Uses the library at `path` from the next call on, forgetting every export
// found so far (tests load a recording stand-in this way).
void UseLibrary(const QString& path);

}  // namespace WebView2
