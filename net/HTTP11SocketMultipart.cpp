// Multipart form bodies: the parts, the boundary, the exact length, and the
// sender that writes the body piece by piece as the connection drains.
#include "net/HTTP11Socket.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtEndian>

#include <random>

namespace {

// Names go between double quotes in a part header: the characters that would
// end the quotes or the line are escaped as form data escapes them.
QByteArray escapedName(const QString& name) {
  QByteArray bytes = name.toUtf8();
  bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
  return bytes;
}

QByteArray textOf(const std::variant<QString, FolderItem>& value) { return std::get<QString>(value).toUtf8(); }

}  // namespace

void HTTP11Socket::AddPostPart(const QString& name, const QVariant& value, const std::optional<Dictionary>& extras) {
  postPartName.push_back(name);
  postPartValue.emplace_back(value.toString());
  postPartHeaderExtras.push_back(extras);
}

void HTTP11Socket::AddPostPart(const QString& name, const FolderItem& file, const std::optional<Dictionary>& extras) {
  postPartName.push_back(name);
  postPartValue.emplace_back(file);
  postPartHeaderExtras.push_back(extras);
}

QString HTTP11Socket::_generateBoundary() {
  std::mt19937_64 engine(QRandomGenerator::system()->generate64());
  const double value = std::normal_distribution<double>(0.0, 1.0)(engine);
  uchar bytes[8];
  qToLittleEndian(value, bytes);
  multiPartBoundry = QStringLiteral("QuillhavenFormBoundary") +
                     QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), 8).toHex());
  return multiPartBoundry;
}

QByteArray HTTP11Socket::_generateMultiPartPostHeader(size_t part) const {
  QByteArray h = "\r\n--" + multiPartBoundry.toUtf8() + "\r\nContent-Disposition: form-data; name=\"" +
                 escapedName(postPartName[part]) + '"';
  if (const auto* file = std::get_if<FolderItem>(&postPartValue[part]))
    h += "; filename=\"" + escapedName(file->Name()) +
         "\"\r\nContent-Type: " + _getMimeByExtension(file->Name()).toUtf8();
  if (const auto& extras = postPartHeaderExtras[part]) {
    const QList<QByteArray> keys = extras->Keys();
    const QVariantList values = extras->Values();
    for (qsizetype i = 0; i < keys.size(); ++i)
      h += "\r\n" + escapedName(QString::fromUtf8(keys.at(i))) + ": " + escapedName(values.at(i).toString());
  }
  return h + "\r\n\r\n";
}

quint64 HTTP11Socket::_calculateMultiPartLength() {
  quint64 length = 0;
  mPartSizes.assign(postPartName.size(), 0);
  for (size_t i = 0; i < postPartName.size(); ++i) {
    const auto* file = std::get_if<FolderItem>(&postPartValue[i]);
    // The size is taken now; exactly this many bytes of the file are sent.
    mPartSizes[i] = file ? QFileInfo(file->NativePath()).size() : textOf(postPartValue[i]).size();
    length += quint64(_generateMultiPartPostHeader(i).size()) + quint64(mPartSizes[i]);
  }
  return length + quint64(multiPartBoundry.toUtf8().size()) + 6;
}

QString HTTP11Socket::_getMimeByExtension(const QString& name) {
  static const QRegularExpression extension(QStringLiteral(".*(\\..*)$"));
  const auto m = extension.match(name);
  if (!m.hasMatch()) return QStringLiteral("application/octet-stream");
  // The extension alone decides, as a lookup by extension would.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(u'x' + m.captured(1), QMimeDatabase::MatchExtension);
  return type.isValid() && !type.isDefault() ? type.name() : QStringLiteral("application/octet-stream");
}

bool HTTP11Socket::_openFileStream(const FolderItem& file, size_t part) {
  mUploadStream.reset();
  auto stream = std::make_unique<QFile>(file.NativePath());
  if (!stream->open(QIODevice::ReadOnly)) {
    _doError(1);
    return true;
  }
  mUploadStream = std::move(stream);
  mUploadLeft = mPartSizes[part];
  return false;
}

bool HTTP11Socket::_sendFileData() {
  if (!mUploadStream) return true;
  const QByteArray block = mUploadStream->read(std::min(FileBlockBytes, mUploadLeft));
  if (block.size() < std::min(FileBlockBytes, mUploadLeft)) {
    // The file shrank or could not be read: the counted length can no
    // longer be kept.
    _doError(1);
    return false;
  }
  Write(block);
  mUploadLeft -= block.size();
  if (mUploadLeft > 0) return false;
  mUploadStream.reset();
  return true;
}

void HTTP11Socket::_sendMultiPartPostData() {
  const quint64 epoch = mEpoch;
  for (;;) {
    const bool fileDone = !multiPartBoundry.isEmpty() && _sendFileData();
    if (epoch != mEpoch) return;
    if (fileDone && mNextPart >= postPartName.size()) {
      Write("\r\n--" + multiPartBoundry.toUtf8() + "--");
      multiPartBoundry.clear();
      return;
    }
    if (multiPartBoundry.isEmpty() || mNextPart >= postPartName.size() || mUploadStream) return;
    // The parts stay listed, so a repeated request sends every one of them.
    const size_t part = mNextPart++;
    Write(_generateMultiPartPostHeader(part));
    if (const auto* file = std::get_if<FolderItem>(&postPartValue[part])) {
      if (_openFileStream(*file, part)) return;
      continue;  // the first block, and what follows a file that ends in it
    }
    Write(textOf(postPartValue[part]));
    return;
  }
}
