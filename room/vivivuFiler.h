#pragma once
// One download of a file that the server sends in pieces: it asks for the
// file by name ("qFil"), writes the arriving pieces into the ".tmp" file the
// room chose, renames it once the announced length has arrived and hands it
// to the rooms of the same server, and asks again under other names when
// the server has no such file ("fnfe"). The room keeps the pending filers in
// its list `vivivufile` and routes pieces and not-found answers to them.
#include <QString>

#include <memory>

class QFile;
class TheRoom;

class vivivuFiler final {
 public:
  // The most a transfer may announce or grow to.
  static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

  vivivuFiler();
  ~vivivuFiler();
  vivivuFiler(const vivivuFiler&) = delete;
  vivivuFiler& operator=(const vivivuFiler&) = delete;

  qint64 currentsize = 0;  // bytes in the temporary file so far
  QString filename;        // the name the room asked for, without ".tmp"
  std::unique_ptr<QFile> FileStream;
  QString fname;  // the name carried by the current query
  qint64 ID = 0;  // the server's transfer id, from the first piece
  std::weak_ptr<TheRoom> parentroom;
  qint64 size = 0;    // the length the first piece announced
  QString writeFile;  // the ".tmp" file until completion, then the file itself

  // Asks the server for `name`, writing into `file` (created empty).
  void RequestFile(const QString& name, const QString& file);
  // Appends one piece; completes the file once the announced size is there.
  // A piece that passes the announced size is written only up to it. A
  // failed write ends the download and raises IOException.
  void AddToFile(const QByteArray& data);
  // Gives the file its final name and delivers it.
  void Finished();
  // The server has no file `fname`: asks under the next name or gives up.
  void retry();
  // Ends the download; with `deleteFile` the temporary file goes.
  void DownloadFileClose(bool deleteFile);
  // Closes the output stream, if open.
  void closeup();

 private:
  void deliver(const std::shared_ptr<TheRoom>& owner, const QString& path);
};
