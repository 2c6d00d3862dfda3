#include "media/zlib.h"

#include "common/RuntimeException.h"

#include <QtEndian>

#include <dlfcn.h>
#include <zlib.h>

namespace zlib {

namespace {

constexpr qint64 kFailed = -3;
constexpr int kGzipWindowBits = 31;  // 15, plus 16 for the gzip wrapper
constexpr qsizetype kStep = 64 * 1024;

QByteArray fail() {
  pLastErrorCode = kFailed;
  return {};
}

// The inflate functions of the library loaded by name.
struct Inflater {
  decltype(&::inflateInit2_) init = nullptr;
  decltype(&::inflate) run = nullptr;
  decltype(&::inflateEnd) end = nullptr;
  decltype(&::inflateReset) reset = nullptr;
};

void* library() {
  static void* handle = dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
  return handle;
}

template <class F>
F bind(const char* name) {
  void* handle = library();
  void* symbol = handle ? dlsym(handle, name) : nullptr;
  if (!symbol)
    throw FunctionNotFoundException(QStringLiteral("Function not found: ") + QLatin1String(name) +
                                    QStringLiteral(" in libz.so.1"));
  return reinterpret_cast<F>(symbol);
}

Inflater inflater() {
  Inflater z;
  z.init = bind<decltype(z.init)>("inflateInit2_");
  z.run = bind<decltype(z.run)>("inflate");
  z.end = bind<decltype(z.end)>("inflateEnd");
  z.reset = bind<decltype(z.reset)>("inflateReset");
  return z;
}

// Inflates every member of `input` into `out`; false on any damage or when
// the output would pass `maxOutput`.
bool inflateMembers(const Inflater& z, z_stream& s, const QByteArray& input, QByteArray& out, qint64 maxOutput) {
  s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
  s.avail_in = uInt(input.size());
  for (;;) {
    if (out.size() >= maxOutput) return false;
    const qsizetype before = out.size();
    const qsizetype room = qsizetype(std::min<qint64>(kStep, maxOutput - before));
    out.resize(before + room);
    s.next_out = reinterpret_cast<Bytef*>(out.data() + before);
    s.avail_out = uInt(room);
    const int rc = z.run(&s, Z_NO_FLUSH);
    out.resize(before + room - qsizetype(s.avail_out));
    if (rc == Z_STREAM_END) {
      if (s.avail_in == 0) return true;
      z.reset(&s);  // the next member
      continue;
    }
    if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
    // Out of input before the member ended: the stream was cut.
    if (s.avail_in == 0 && s.avail_out != 0) return false;
  }
}

}  // namespace

// Prop checksums are taken over the compressed bytes, so the level is fixed
// (zlib's default) rather than left to the library.
constexpr int kLevel = 6;

QByteArray zlibCompress(const QByteArray& input) {
  pLastErrorCode = 0;
  if (input.isEmpty()) return {};
  uLongf size = compressBound(uLong(input.size()));
  QByteArray out(qsizetype(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(input.constData()),
                uLong(input.size()), kLevel) != Z_OK)
    return fail();
  out.resize(qsizetype(size));
  return out;
}

QByteArray zlibUncompress(const QByteArray& input, qint64 expectedSize, qint64 maxOutput) {
  Q_UNUSED(expectedSize);
  pLastErrorCode = 0;
  if (input.isEmpty()) return {};
  z_stream s{};
  if (inflateInit(&s) != Z_OK) return fail();
  const Inflater linked{nullptr, &::inflate, &::inflateEnd, &::inflateReset};
  QByteArray out;
  const bool ok = inflateMembers(linked, s, input, out, maxOutput);
  inflateEnd(&s);
  return ok ? out : fail();
}

QByteArray gzipInflate(const QByteArray& input, qint64 maxOutput) {
  pLastErrorCode = 0;
  const Inflater z = inflater();
  if (input.isEmpty()) return {};
  if (input.size() < 4) return fail();
  const qint32 announced = qFromLittleEndian<qint32>(input.constData() + input.size() - 4);
  z_stream s{};
  if (z.init(&s, kGzipWindowBits, ZLIB_VERSION, int(sizeof(z_stream))) != Z_OK) return fail();
  QByteArray out;
  const bool ok = inflateMembers(z, s, input, out, maxOutput);
  z.end(&s);
  if (!ok) return fail();
  // A trailer announcing nothing gives nothing; the stream was still checked,
  // so a cut stream is told from an empty one.
  return announced < 1 ? QByteArray() : out;
}

}  // namespace zlib
