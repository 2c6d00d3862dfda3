#pragma once
// The zlib binding: compression in zlib's format for request bodies and
// prop data, and gzip inflation of HTTP bodies through the zlib library
// loaded by name.
#include <QByteArray>

namespace zlib {

// The last error of a call of this module: 0, or -3 when the input could
// not be compressed or decompressed.
inline qint64 pLastErrorCode = 0;

// The most that one inflation may produce; a stream that inflates past it
// fails, so a small body cannot grow into an exhausted memory.
inline constexpr qint64 MaxInflatedBytes = qint64(256) * 1024 * 1024;

// The input compressed in zlib format at level 6 (zlib's default); empty for an
// empty input or a failure (then pLastErrorCode is -3).
[[nodiscard]] QByteArray zlibCompress(const QByteArray& input);

// The zlib-format input decompressed, as a stream that grows up to
// `maxOutput` bytes; empty for an empty input or input that does not
// decompress whole within that (then pLastErrorCode is -3). `expectedSize`
// is a hint only.
[[nodiscard]] QByteArray zlibUncompress(const QByteArray& input, qint64 expectedSize,
                                        qint64 maxOutput = MaxInflatedBytes);

// The gzip input inflated, member after member, as a stream that grows up to
// `maxOutput` bytes. Every member must end properly with a matching CRC and
// length; a corrupt, cut or oversized stream gives an empty result and sets
// pLastErrorCode to -3. As the gzip trailer promises, an input whose last
// four bytes announce a size below 1 gives an empty result without an error.
// The library is "libz.so.1", its functions looked up by name; a missing one
// raises FunctionNotFoundException.
[[nodiscard]] QByteArray gzipInflate(const QByteArray& input, qint64 maxOutput = MaxInflatedBytes);

}  // namespace zlib
