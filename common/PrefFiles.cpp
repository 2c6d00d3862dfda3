#include "common/PrefFiles.h"

#include "common/AppInfo.h"
#include "common/BinaryStream.h"
#include "common/FastJSON.h"
#include "common/Files.h"
#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "common/PrefSettingsFile.h"
#include "common/PrefsFolder.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "platform/protect/Protect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Pref {
namespace {

QString inFolder(const QString& name) { return QDir(Globals::PrefsFolderForApp().NativePath()).filePath(name); }

std::filesystem::path fsPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool makePrivateFolder(const QString& folder) {
  if (!QDir().mkpath(folder)) return false;
  ::chmod(QFile::encodeName(folder).constData(), 0700);
  return true;
}

// The file's bytes; nothing when it is missing or cannot be read (a file
// that cannot be read, is not a regular file or is too large counts as
// missing).
std::optional<QByteArray> readFile(const QString& path) {
  try {
    return ReadSettingsFile(path);
  } catch (const IOException&) {
    return std::nullopt;
  }
}

// Closes the descriptor however the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Saves one file; a failure is logged, never passed on, so that the files
// after it are still saved.
void saveOne(const char* name, void (*save)(const QString& tmpPath), const QString& tmpPath) {
  try {
    save(tmpPath);
  } catch (const RuntimeException& e) {
    LogLine(QStringLiteral("[PREF] saving %1 failed: %2 (%3)").arg(QLatin1String(name), e.Type(), e.Message));
  } catch (const std::exception& e) {
    LogLine(QStringLiteral("[PREF] saving %1 failed: %2").arg(QLatin1String(name), QString::fromLocal8Bit(e.what())));
  }
}

// Pairs of length-prefixed strings; a file ending after a key gives that key
// an empty value. Sealed values are opened; one that does not open drops its
// entry. Unsealed values are older files' and are used as they stand.
void loadPairs(const QString& path, QStringList& keys, QStringList& values) {
  const auto bytes = readFile(path);
  if (!bytes) return;
  BinaryReadStream r(*bytes);
  int dropped = 0;
  while (!r.AtEnd()) {
    const QByteArray key = r.ReadPString();
    const QByteArray stored = r.ReadPString();
    QByteArray value = stored;
    if (Protect::LooksSealed(stored)) {
      auto plain = Protect::Open(Globals::PrefsFolderForApp().NativePath(), stored);
      if (!plain) {
        ++dropped;
        continue;
      }
      value = *plain;
    }
    keys << QString::fromUtf8(key);
    values << QString::fromUtf8(value);
  }
  if (dropped) {
    LogLine(QStringLiteral("[PREF] %1 saved password entries of %2 could not be opened and were dropped")
                .arg(dropped)
                .arg(QFileInfo(path).fileName()));
  }
}

// Only sealed values reach the disk. An entry whose key or sealed value
// would not fit a length byte, or that cannot be sealed, is left out whole,
// so keys and values stay paired.
QByteArray pairBytes(const QStringList& keys, const QStringList& values) {
  BinaryWriteStream w;
  for (qsizetype i = 0; i < keys.size(); ++i) {
    const QByteArray key = keys[i].toUtf8();
    const QByteArray plain = i < values.size() ? values[i].toUtf8() : QByteArray();
    if (key.size() > 255 || plain.size() > 255 - Protect::kOverhead) continue;
    const auto sealed = Protect::Seal(Globals::PrefsFolderForApp().NativePath(), plain);
    if (!sealed) continue;
    w.WritePStringBytes(key);
    w.WritePStringBytes(*sealed);
  }
  return w.Bytes();
}

QByteArray pstrings(const QStringList& list) {
  BinaryWriteStream w;
  for (const QString& s : list) w.WritePString(s);
  return w.Bytes();
}

// Copies what "Quillhaven 4" holds into the new folder, never overwriting
// and never following a link out of it.
void takeOverPreviousVersion(const QString& folder) {
  const QString previous = Globals::PrefsFolderForVersion(AppInfo::MajorVersion - 1);
  if (!QFileInfo(previous).isDir()) return;
  if (!makePrivateFolder(folder)) return;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(fsPath(previous), ec)) {
    std::error_code e2;
    if (!entry.is_regular_file(e2) || entry.is_symlink(e2)) continue;
    const auto target = fsPath(folder) / entry.path().filename();
    if (std::filesystem::exists(std::filesystem::symlink_status(target, e2))) continue;
    if (std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::none, e2)) {
      ::chmod(target.c_str(), 0600);
    }
  }
}

}  // namespace

QString WelcomeHost() { return QStringLiteral("welcome.quillhaven.example"); }

QString DefaultHomeServer() { return WelcomeHost() + QStringLiteral(":7777"); }

void DeleteAndRename(const QString& tmpPath) {
  QString target = tmpPath;
  const qsizetype at = target.lastIndexOf(u'/') + 1;
  const qsizetype dot = target.indexOf(QLatin1String(".tmp"), at);
  if (dot < 0) throw IOException(QStringLiteral("not a temporary file: ") + QFileInfo(tmpPath).fileName());
  target.remove(dot, 4);
  std::error_code ec;
  std::filesystem::rename(fsPath(tmpPath), fsPath(target), ec);
  if (ec) throw IOException(QStringLiteral("cannot replace ") + QFileInfo(target).fileName(), ec.value());
}

bool WriteAndSwap(const QString& tmpPath, const QByteArray& bytes, bool report) {
  const QByteArray native = QFile::encodeName(tmpPath);
  const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (report) ShowMessage(QStringLiteral("Error saving ") + QFileInfo(tmpPath).fileName());
    return false;
  }
  ::fchmod(fd, 0600);
  qsizetype done = 0;
  int err = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : EIO;
      break;
    }
    done += n;
  }
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (err) {
    ::unlink(native.constData());
    throw IOException(QStringLiteral("cannot write ") + QFileInfo(tmpPath).fileName(), err);
  }
  DeleteAndRename(tmpPath);
  return true;
}

QByteArray ReadSettingsFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) throw IOException(QStringLiteral("cannot open ") + name, errno);
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) throw IOException(QStringLiteral("cannot examine ") + name, errno);
  // Links are followed, so what counts is the kind of what was opened.
  if (!S_ISREG(info.st_mode)) throw IOException(name + QStringLiteral(" is not a regular file"));
  const auto tooLarge = [&name] { return IOException(name + QStringLiteral(" is too large for a settings file")); };
  if (info.st_size > kMaxSettingsFileBytes) throw tooLarge();
  QByteArray bytes;
  bytes.reserve(qsizetype(info.st_size));
  // The file may grow while it is read; the limit holds all the same.
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw IOException(QStringLiteral("cannot read ") + name, errno);
    if (n == 0) return bytes;
    if (bytes.size() + n > kMaxSettingsFileBytes) throw tooLarge();
    bytes.append(chunk, n);
  }
}

bool LoadSavePrefs(bool load) {
  const QString folder = Globals::PrefsFolderForApp().NativePath();
  if (!load) {
    makePrivateFolder(folder);
    saveOne("Settings", SaveSettings, inFolder(QStringLiteral("Settings.tmp")));
    saveOne("Operator", SaveAutoOp, inFolder(QStringLiteral("Operator.tmp")));
    saveOne("Auth", SaveAutoAuth, inFolder(QStringLiteral("Auth.tmp")));
    saveOne("Profile", SaveProfile, inFolder(QStringLiteral("Profile.tmp")));
    saveOne("History", SaveHistory, inFolder(QStringLiteral("History.tmp")));
    return false;
  }
  if (!QFileInfo::exists(inFolder(QStringLiteral("Settings")))) takeOverPreviousVersion(folder);
  const bool result = LoadSettings(inFolder(QStringLiteral("Settings")));
  LoadHistory(inFolder(QStringLiteral("History")));
  LoadProfile(inFolder(QStringLiteral("Profile")));
  LoadAutoOp(inFolder(QStringLiteral("Operator")));
  LoadAutoAuth(inFolder(QStringLiteral("Auth")));
  LoadPdns(inFolder(QStringLiteral("pdns")));
  if (!Pref::pdns) {
    Pref::pdns =
        QMap<QString, QString>{{WelcomeHost() + QStringLiteral(":9998"), WelcomeHost() + QStringLiteral(":9999")}};
  }
  return result;
}

void LoadHistory(const QString& path) {
  const auto bytes = readFile(path);
  if (bytes && !bytes->isEmpty()) {
    BinaryReadStream r(*bytes);
    while (!r.AtEnd()) connecthistory << QString::fromUtf8(r.ReadPString());
  } else if (homevivivu.contains(u'.')) {
    connecthistory << homevivivu;
  }
}

void LoadProfile(const QString& path) {
  const auto bytes = readFile(path);
  profile = bytes ? QString::fromUtf8(*bytes) : Strings::ihaventsetprofile();
}

void LoadAutoOp(const QString& path) { loadPairs(path, autooplist, autooplistPass); }
void LoadAutoAuth(const QString& path) { loadPairs(path, autoauthlist, autoauthlistPass); }

void LoadPdns(const QString& path) {
  const auto bytes = readFile(path);
  if (!bytes) return;
  try {
    const auto top = FastJSON::parse(*bytes);
    if (!top) return;
    const QVariant mtime = top->Lookup("mtime");
    Pref::pdnsMtime = mtime.isValid() ? mtime.toLongLong() : 0;
    const QVariant entries = top->Lookup("entries");
    if (!entries.canConvert<Dictionary>() || entries.userType() != qMetaTypeId<Dictionary>()) {
      Pref::pdns.reset();
      return;
    }
    const auto dict = entries.value<Dictionary>();
    QMap<QString, QString> map;
    for (const QByteArray& key : dict.Keys()) {
      const QVariant v = dict.Lookup(key);
      map.insert(QString::fromUtf8(key),
                 v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString());
    }
    Pref::pdns = map;
  } catch (const std::exception&) {
    Pref::pdns.reset();
  }
}

void SaveHistory(const QString& tmpPath) {
  if (tmpPath.isEmpty()) return;
  // Addresses can come from servers; no line or field breaks reach the file.
  QStringList clean = connecthistory;
  for (QString& entry : clean) entry.remove(QRegularExpression(QStringLiteral("[\\t\\r\\n]")));
  WriteAndSwap(tmpPath, pstrings(clean), true);
}

void SaveProfile(const QString& tmpPath) {
  if (!tmpPath.isEmpty()) WriteAndSwap(tmpPath, profile.toUtf8(), true);
}

void SaveAutoOp(const QString& tmpPath) {
  if (!tmpPath.isEmpty()) WriteAndSwap(tmpPath, pairBytes(autooplist, autooplistPass), true);
}

void SaveAutoAuth(const QString& tmpPath) {
  if (!tmpPath.isEmpty()) WriteAndSwap(tmpPath, pairBytes(autoauthlist, autoauthlistPass), true);
}

void SavePdns(const QString& tmpPath, const QByteArray& body) {
  if (!tmpPath.isEmpty()) WriteAndSwap(tmpPath, body, false);
}

}  // namespace Pref
