#pragma once
// One favourites category: the user's ordered selection of bag props, kept
// in a file of 16-byte big-endian entries (id, checksum, start, length) in
// the bag folder. Entries copy the bag's index entry of their prop.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QFile;

namespace PropM {
struct PurgeWork;
}

class PropCatagory final {
 public:
  // Loads the category from `file` (a path; empty: a category in memory
  // only). A missing file is created empty when `readWrite`; a file that
  // will not open or read leaves the category empty and marked unread, so
  // that nothing rewrites the file this session.
  PropCatagory(const QString& name, const QString& file, std::uint8_t version, bool readWrite);
  ~PropCatagory();
  PropCatagory(const PropCatagory&) = delete;
  PropCatagory& operator=(const PropCatagory&) = delete;

  std::vector<std::uint32_t> catCRC;
  std::vector<std::int32_t> catID;
  std::vector<std::uint32_t> catLen;
  std::vector<std::int64_t> catStart;
  QString name;
  std::shared_ptr<QFile> PropStream;
  QString thefile;

  // The index of the last entry; -1 when empty.
  [[nodiscard]] std::int64_t propCount() const { return std::int64_t(catID.size()) - 1; }
  // True when the file exists but could not be opened or read: its content
  // is unknown, so the category must not be written over it.
  [[nodiscard]] bool loadFailed() const { return mLoadFailed; }

  void CloseStream();
  // The first entry with the id, or -1.
  [[nodiscard]] std::int64_t FindProp(std::int32_t id) const;
  [[nodiscard]] bool ContainsProp(std::int32_t id, std::uint32_t checksum) const;

  // Edits. Each takes the bag's index entry of the prop (checksum 0: any
  // checksum) and does nothing when the bag lacks it. Positions outside the
  // category raise OutOfBoundsException before anything changes.
  void InsertProp(std::int64_t position, std::int64_t id, std::uint32_t checksum, bool resave);
  // Appends the entry to memory and file; false without the prop in the
  // bag or without an open file (or while a purge runs). A failed write
  // cuts the file back and raises IOException.
  bool SaveProp(std::int64_t id, std::uint32_t checksum, bool flush);
  void ReplaceProp(std::int64_t id, std::uint32_t checksum, std::int64_t index);
  void ReplacePropInPlace(std::int64_t index, std::int64_t id, std::uint32_t checksum);
  void RemoveProp(std::int64_t index);
  // Rewrites the file from memory through "<file>.tmp": the old file stays
  // whole until the new one is on disk and renamed over it. Failures are
  // logged and shown with their code; an unread category is never written.
  void Resave();
  // Renames the file to "<number>-<new name>.favs"; returns the name in
  // force afterwards.
  QString Rename(const QString& newName, std::int64_t number);
  // The entry's picture as PNG file bytes, or empty.
  [[nodiscard]] QByteArray getPropAsPNG(std::int64_t index);

  // The purge's pass over this category: copies the records its entries
  // use into the new bag (once per purge) and writes its re-pointed entries
  // to "<file>.tmp", synced to disk. 0, or the error code that stops the
  // purge (100 for a category without a readable file).
  [[nodiscard]] std::int64_t PurgeStart(PropM::PurgeWork& work);
  // The rename that puts the category's new file in place, as names in the
  // bag folder; empty for a category without a file. The purge commits all
  // renames together.
  [[nodiscard]] std::pair<QString, QString> PurgeEnd() const;

  // The code of the last Resave (0 success, 100001 no temporary file,
  // 100002 not reopened, 100003 I/O without a number, else the errno).
  [[nodiscard]] std::int64_t lastResaveCode() const { return mLastResaveCode; }

 private:
  [[nodiscard]] static std::int64_t RenameWithRetry(const QString& from, const QString& to);
  void checkIndex(std::int64_t index, std::int64_t last) const;
  // Entry i becomes a copy of the bag's index entry g.
  void setEntry(std::size_t i, std::size_t g);
  [[nodiscard]] QByteArray fileBytes() const;
  void reopen();

  bool mLoadFailed = false;
  std::int64_t mLastResaveCode = 0;
};
