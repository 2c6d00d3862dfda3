#pragma once
// The dictionary that JSON objects are read into: byte-string keys mapped to
// variants. Keys compare ignoring letter case, as the framework's dictionary
// does, and members come back in the order they were first stored, so
// anything written from a dictionary is deterministic. Copies share their
// members until one of them changes (a dictionary fits inside a QVariant
// without a further allocation).
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QVariant>

class Dictionary final {
 public:
  Dictionary();
  Dictionary(const Dictionary&);
  Dictionary(Dictionary&&) noexcept;
  Dictionary& operator=(const Dictionary&);
  Dictionary& operator=(Dictionary&&) noexcept;
  ~Dictionary();

  [[nodiscard]] qsizetype Count() const;
  [[nodiscard]] bool HasKey(const QByteArray& key) const;
  // The value stored under `key`, or `defaultValue` when there is none.
  [[nodiscard]] QVariant Lookup(const QByteArray& key, const QVariant& defaultValue = {}) const;
  // Stores `value` under `key`. A key already present (in any letter case)
  // keeps its first spelling and its place; only the value changes.
  void setValue(const QByteArray& key, const QVariant& value);
  // Removes the entry of `key` (in any letter case); nothing when absent.
  void Remove(const QByteArray& key);

  // Keys and values in insertion order; the n-th value belongs to the n-th key.
  [[nodiscard]] QList<QByteArray> Keys() const;
  [[nodiscard]] QVariantList Values() const;

 private:
  class Data;
  [[nodiscard]] qsizetype find(const QByteArray& folded) const;

  QSharedDataPointer<Data> d;
};

Q_DECLARE_METATYPE(Dictionary)
