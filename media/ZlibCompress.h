#pragma once
// Block compression in the zlib format. Prop checksums are taken over the
// compressed bytes, so the level is fixed at zlib's default, 6.
#include <QByteArray>
#include <QByteArrayView>

namespace zlib {

// The data compressed in the zlib format at level 6; empty for empty input
// or when compression fails.
[[nodiscard]] QByteArray zlibCompress(QByteArrayView data);

}  // namespace zlib
