#include "platform/reelmint/libmf.h"

#include "common/RuntimeException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

namespace libmf {

namespace {

// The library in use and the exports found in it.
class Bridge {
 public:
  void* find(const char* name) {
    const std::lock_guard lock(mMutex);
    if (const auto it = mExports.find(name); it != mExports.end()) return it->second;
    if (!mHandle) {
      if (mPath.isEmpty()) mPath = LibraryPath();
      mHandle = dlopen(QFile::encodeName(mPath).constData(), RTLD_NOW | RTLD_LOCAL);
    }
    void* symbol = mHandle ? dlsym(mHandle, name) : nullptr;
    if (symbol) mExports.emplace(name, symbol);
    return symbol;
  }
  void* resolve(const char* name) {
    void* symbol = find(name);
    if (!symbol)
      throw FunctionNotFoundException(QStringLiteral("Function not found: ") + QLatin1String(name) +
                                      QStringLiteral(" in ") + mPath);
    return symbol;
  }
  void use(const QString& path) {
    const std::lock_guard lock(mMutex);
    // The old library stays loaded: handles it gave may still be held.
    mHandle = nullptr;
    mExports.clear();
    mPath = path;
  }

 private:
  std::mutex mMutex;
  QString mPath;
  void* mHandle = nullptr;
  std::map<std::string, void*> mExports;
};

Bridge& bridge() {
  static Bridge b;
  return b;
}

template <typename R, typename... A>
R call(const char* name, A... args) {
  using Export = R (*)(A...);
  return reinterpret_cast<Export>(bridge().resolve(name))(args...);
}

}  // namespace

bool IsAvailable() { return bridge().find("Reelmint_IsAvailable") != nullptr; }

void* MFOpen(const QString& nativePath, std::int32_t& width, std::int32_t& height, double& seconds, double& fps) {
  return call<void*>("Reelmint_Open", reinterpret_cast<const char16_t*>(nativePath.utf16()), &width, &height, &seconds,
                     &fps);
}

std::int32_t MFExtractFrames(void* handle, std::int32_t count, std::int32_t spanMs, double unused) {
  return call<std::int32_t>("Reelmint_ExtractFrames", handle, count, spanMs, unused);
}

std::int32_t MFExtractFramesRange(void* handle, std::int32_t count, std::int32_t spanMs, double unused,
                                  std::int32_t startMs) {
  return call<std::int32_t>("Reelmint_ExtractFramesRange", handle, count, spanMs, unused, startMs);
}

const unsigned char* MFGetFramePixels(void* handle, std::int32_t index) {
  return call<const unsigned char*>("Reelmint_GetFramePixels", handle, index);
}

std::int32_t MFGetFrameDelay(void* handle, std::int32_t index) {
  return call<std::int32_t>("Reelmint_GetFrameDelay", handle, index);
}

std::int32_t MFGetDuration(void* handle) { return call<std::int32_t>("Reelmint_GetDuration", handle); }

void MFClose(void* handle) {
  if (handle) call<void>("Reelmint_Close", handle);
}

std::int32_t MFGetLastError() { return call<std::int32_t>("Reelmint_GetLastError"); }

std::int32_t MFGetLastHR() { return call<std::int32_t>("Reelmint_GetLastHR"); }

QString LibraryPath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libreelmint.so"));
}

void UseLibrary(const QString& path) { bridge().use(path); }

}  // namespace libmf
