#include "media/WebView2.h"

#include "common/RuntimeException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <map>
#include <string>

namespace WebView2 {

namespace {

// The library in use and the exports found in it.
struct Library {
  QString path;
  void* handle = nullptr;
  std::map<std::string, void*> exports;
};

Library& library() {
  static Library lib;
  return lib;
}

void* resolve(const char* name) {
  Library& lib = library();
  if (const auto it = lib.exports.find(name); it != lib.exports.end()) return it->second;
  if (!lib.handle) {
    if (lib.path.isEmpty()) lib.path = LibraryPath();
    lib.handle = dlopen(QFile::encodeName(lib.path).constData(), RTLD_NOW | RTLD_LOCAL);
  }
  void* symbol = lib.handle ? dlsym(lib.handle, name) : nullptr;
  if (!symbol)
    throw FunctionNotFoundException(QStringLiteral("Function not found: ") + QLatin1String(name) +
                                    QStringLiteral(" in ") + lib.path);
  lib.exports.emplace(name, symbol);
  return symbol;
}

template <typename... A>
qint32 call(const char* name, A... args) {
  using Export = qint32 (*)(A...);
  return reinterpret_cast<Export>(resolve(name))(args...);
}

// The text as the bridge takes it: zero-terminated UTF-16.
const char16_t* utf16(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

}  // namespace

QString LibraryPath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libglazewick.so"));
}

void UseLibrary(const QString& path) {
  Library& lib = library();
  // The old library stays loaded: views it made may still be referenced.
  lib.handle = nullptr;
  lib.exports.clear();
  lib.path = path;
}

qint32 WV2_NavigateView(qint32 handle, const QString& url) { return call("WV2_NavigateView", handle, utf16(url)); }

qint32 WV2_ExecuteScriptView(qint32 handle, const QString& script) {
  return call("WV2_ExecuteScriptView", handle, utf16(script));
}

qint32 WV2_SetBoundsView(qint32 handle, qint32 left, qint32 top, qint32 right, qint32 bottom) {
  return call("WV2_SetBoundsView", handle, left, top, right, bottom);
}

qint32 WV2_SetVisibleView(qint32 handle, qint32 visible) { return call("WV2_SetVisibleView", handle, visible); }

qint32 WV2_SetTransparentView(qint32 handle, qint32 transparent) {
  return call("WV2_SetTransparentView", handle, transparent);
}

qint32 WV2_SuspendView(qint32 handle) { return call("WV2_SuspendView", handle); }

qint32 WV2_DestroyView(qint32 handle) { return call("WV2_DestroyView", handle); }

qint32 WV2_UpdateOverlay(qint32 handle, const void* pixels, qint32 width, qint32 height) {
  return call("WV2_UpdateOverlay", handle, pixels, width, height);
}

qint32 WV2_UpdateRoomBg(qint32 handle, const void* pixels, qint32 width, qint32 height) {
  return call("WV2_UpdateRoomBg", handle, pixels, width, height);
}

qint32 WV2_RaiseView(qint32 handle) { return call("WV2_RaiseView", handle); }

}  // namespace WebView2
