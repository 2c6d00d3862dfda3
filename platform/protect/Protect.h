#pragma once
// Per-user protection of secrets kept on disk (saved passwords, API keys).
// A sealed value is "QHP1", a 24-byte nonce and the authenticated box of the
// plain bytes: 44 bytes longer than the plain value. The key is 32 random
// bytes in the file "Protect Key" of the given folder (the settings folder),
// which only the user can read.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Protect {

inline constexpr int kOverhead = 44;

// True when the bytes begin with the sealed-value mark.
[[nodiscard]] bool LooksSealed(QByteArrayView bytes);
// The bytes sealed under the user's key in `keyFolder` (made on first use,
// with the folder when missing); nothing when no key can be had.
[[nodiscard]] std::optional<QByteArray> Seal(const QString& keyFolder, QByteArrayView plain);
// The plain bytes of a sealed value; nothing when the value is not sealed,
// was changed, or was sealed under another key.
[[nodiscard]] std::optional<QByteArray> Open(const QString& keyFolder, QByteArrayView sealed);

}  // namespace Protect
