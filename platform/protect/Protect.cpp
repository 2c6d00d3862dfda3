#include "platform/protect/Protect.h"

#include <QDir>
#include <QFile>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace Protect {
namespace {

constexpr char kMagic[] = "QHP1";
constexpr int kMagicSize = 4;

// The key file; the folder is made private when this creates it.
class KeyStore final {
 public:
  // The key, creating the file when there is none. Nothing when the file is
  // not a private regular file of this user.
  std::optional<QByteArray> key(const QString& folder, bool create) {
    if (sodium_init() < 0) return std::nullopt;
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(QStringLiteral("Protect Key")));
    if (auto existing = readKey(path)) return existing;
    if (!create) return std::nullopt;
    if (!QDir().exists(folder)) {
      if (!QDir().mkpath(folder)) return std::nullopt;
      ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    QByteArray fresh(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(fresh.data(), size_t(fresh.size()));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errno == EEXIST ? readKey(path) : std::nullopt;
    const bool ok = ::write(fd, fresh.constData(), size_t(fresh.size())) == fresh.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
      ::unlink(path.constData());
      return std::nullopt;
    }
    return fresh;
  }

 private:
  static std::optional<QByteArray> readKey(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<QByteArray> out;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0 &&
        st.st_size == crypto_secretbox_KEYBYTES) {
      QByteArray k(crypto_secretbox_KEYBYTES, '\0');
      if (::read(fd, k.data(), size_t(k.size())) == k.size()) out = k;
    }
    ::close(fd);
    return out;
  }
};

KeyStore& store() {
  static KeyStore s;
  return s;
}

}  // namespace

bool LooksSealed(QByteArrayView bytes) {
  return bytes.size() >= kOverhead && bytes.first(kMagicSize) == QByteArrayView(kMagic, kMagicSize);
}

std::optional<QByteArray> Seal(const QString& keyFolder, QByteArrayView plain) {
  const auto key = store().key(keyFolder, true);
  if (!key) return std::nullopt;
  QByteArray out(kMagicSize + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  auto* p = reinterpret_cast<unsigned char*>(out.data());
  std::memcpy(p, kMagic, kMagicSize);
  unsigned char* nonce = p + kMagicSize;
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        size_t(plain.size()), nonce, reinterpret_cast<const unsigned char*>(key->constData()));
  return out;
}

std::optional<QByteArray> Open(const QString& keyFolder, QByteArrayView sealed) {
  if (!LooksSealed(sealed)) return std::nullopt;
  const auto key = store().key(keyFolder, false);
  if (!key) return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(sealed.data());
  const unsigned char* nonce = p + kMagicSize;
  const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
  const auto boxSize = size_t(sealed.size() - kMagicSize - crypto_secretbox_NONCEBYTES);
  QByteArray plain(qsizetype(boxSize - crypto_secretbox_MACBYTES), '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, boxSize, nonce,
                                 reinterpret_cast<const unsigned char*>(key->constData())) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace Protect
