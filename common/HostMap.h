#pragma once
// A small dictionary from host texts to texts. Host names are not case
// sensitive, so keys compare ignoring letter case; keys keep their first
// spelling and the order in which they were first stored.
#include <QList>
#include <QString>
#include <QStringList>

class HostMap final {
 public:
  [[nodiscard]] qsizetype Count() const { return mKeys.size(); }
  [[nodiscard]] bool HasKey(const QString& key) const { return indexOf(key) >= 0; }
  // The text stored under `key`, or `defaultValue` when there is none.
  [[nodiscard]] QString Lookup(const QString& key, const QString& defaultValue = {}) const {
    const qsizetype i = indexOf(key);
    return i < 0 ? defaultValue : mValues[i];
  }
  void setValue(const QString& key, const QString& value) {
    const qsizetype i = indexOf(key);
    if (i >= 0) {
      mValues[i] = value;
      return;
    }
    mKeys.append(key);
    mFolded.append(key.toCaseFolded());
    mValues.append(value);
  }
  [[nodiscard]] const QStringList& Keys() const { return mKeys; }
  [[nodiscard]] const QStringList& Values() const { return mValues; }

 private:
  [[nodiscard]] qsizetype indexOf(const QString& key) const { return mFolded.indexOf(key.toCaseFolded()); }

  QStringList mKeys;
  QStringList mFolded;
  QStringList mValues;
};
