#include "common/Dictionary.h"

#include <QHash>
#include <QSharedData>
#include <QString>
#include <QStringDecoder>

namespace {

// Objects with more members than this are searched through a hash; smaller
// ones (most JSON objects) by comparing the folded keys in turn.
constexpr qsizetype kHashFrom = 16;

// The form two keys share when they differ only in letter case. Most keys are
// ASCII member names, which fold by lowering A-Z. Other keys fold through
// Unicode case folding when they are valid UTF-8; bytes that are not UTF-8
// cannot be folded as text, so only their ASCII letters are lowered (such a
// result is never valid UTF-8, so it cannot meet the fold of a text key).
QByteArray foldKey(const QByteArray& key) {
  bool ascii = true;
  bool upper = false;
  for (const char c : key) {
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
    if (c >= 'A' && c <= 'Z') upper = true;
  }
  if (!ascii) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(key);
    if (!decoder.hasError()) return text.toCaseFolded().toUtf8();
  }
  if (!upper) return key;  // shares the key's bytes
  QByteArray folded = key;
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return folded;
}

struct Entry {
  QByteArray key;
  QByteArray folded;
  QVariant value;
};

}  // namespace

class Dictionary::Data : public QSharedData {
 public:
  QList<Entry> entries;
  QHash<QByteArray, qsizetype> index;  // folded key -> position, once large
};

Dictionary::Dictionary() : d(new Data) {}
Dictionary::Dictionary(const Dictionary&) = default;
Dictionary::Dictionary(Dictionary&&) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary&) = default;
Dictionary& Dictionary::operator=(Dictionary&&) noexcept = default;
Dictionary::~Dictionary() = default;

qsizetype Dictionary::Count() const { return d->entries.size(); }

qsizetype Dictionary::find(const QByteArray& folded) const {
  if (d->entries.size() >= kHashFrom) return d->index.value(folded, -1);
  for (qsizetype i = 0; i < d->entries.size(); ++i) {
    if (d->entries.at(i).folded == folded) return i;
  }
  return -1;
}

bool Dictionary::HasKey(const QByteArray& key) const { return find(foldKey(key)) >= 0; }

QVariant Dictionary::Lookup(const QByteArray& key, const QVariant& defaultValue) const {
  const qsizetype i = find(foldKey(key));
  return i < 0 ? defaultValue : d->entries.at(i).value;
}

void Dictionary::setValue(const QByteArray& key, const QVariant& value) {
  QByteArray folded = foldKey(key);
  const qsizetype i = find(folded);
  if (i >= 0) {
    d->entries[i].value = value;
    return;
  }
  Data& data = *d;
  const qsizetype position = data.entries.size();
  if (position + 1 == kHashFrom) {
    data.index.reserve(kHashFrom * 2);
    for (qsizetype j = 0; j < position; ++j) data.index.insert(data.entries.at(j).folded, j);
  }
  if (position + 1 >= kHashFrom) data.index.insert(folded, position);
  data.entries.append(Entry{key, std::move(folded), value});
}

void Dictionary::Remove(const QByteArray& key) {
  const qsizetype i = find(foldKey(key));
  if (i < 0) return;
  Data& data = *d;
  data.entries.removeAt(i);
  data.index.clear();
  if (data.entries.size() >= kHashFrom)
    for (qsizetype j = 0; j < data.entries.size(); ++j) data.index.insert(data.entries.at(j).folded, j);
}

QList<QByteArray> Dictionary::Keys() const {
  QList<QByteArray> keys;
  keys.reserve(d->entries.size());
  for (const Entry& e : d->entries) keys.append(e.key);
  return keys;
}

QVariantList Dictionary::Values() const {
  QVariantList values;
  values.reserve(d->entries.size());
  for (const Entry& e : d->entries) values.append(e.value);
  return values;
}
