#pragma once
// The single-instance channel: a local socket through which a second start
// of the program hands the address it was started with to the copy that is
// already running. The running copy answers "quit", comes to the front and
// connects to the address; the second copy then ends.
//
// Wire: the starting copy writes one line, the address without "vivivu://",
// ended by LF; the running copy answers with the line "quit" and closes the
// connection. A connection that sends no line end within 256 bytes, or no
// line within LineWaitMs, is closed without an answer. The endpoint
// lives in the user's private runtime folder, and only processes of the same
// user are served: whoever can write to the channel can make the program
// connect somewhere.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class QLocalServer;
class QLocalSocket;

class sendinfo final : public QObject {
  Q_OBJECT
 public:
  // Longest address the channel carries, in characters, without the LF.
  static constexpr int MaxAddressChars = 256;
  // How long a starting copy waits for the running copy's answer.
  static constexpr int AnswerWaitMs = 5000;
  // How many connections may wait for their line at once; later ones are
  // closed at once while that many wait.
  static constexpr int MaxWaitingPeers = 8;
  // How long the running copy waits for a connection's line before it
  // closes the connection (tests shorten it).
  static inline int LineWaitMs = 2000;

  explicit sendinfo(QObject* parent = nullptr);
  ~sendinfo() override;

  // "quillhaven-protocol" in the user's runtime folder; empty when the user
  // has none.
  [[nodiscard]] static QString Path();

  // Whether a handed-over line is an address the running copy connects to:
  // host[:port][/room], the host made of ASCII letters, digits, "-", "_" and
  // ".", port and room of digits, at most 256 characters in all.
  [[nodiscard]] static bool IsAcceptableAddress(QStringView line);

  // The text after "vivivu://" (in any letter case) in the first argument
  // that has it, ended at a line break and cut to 256 characters; nothing
  // when no argument has it. The program's own path (the first item) is not
  // an argument.
  [[nodiscard]] static std::optional<QString> AddressFromArguments(const QStringList& arguments);

  // Listening end. Only the holder of the single-instance lock calls it: it
  // removes the endpoint a copy that died left behind, then listens. False
  // when it cannot listen.
  bool Listen();

  // Starting end: connects, writes `address` and waits until the running
  // copy answers, closes or refuses the channel, or `waitMs` pass. Returns
  // whether the answer "quit" came.
  bool HandOver(const QString& address, int waitMs = AnswerWaitMs);

  // Replaces the user id read from each accepted peer (tests); nothing goes
  // back to reading it from the socket.
  static void SetPeerUidForTesting(std::optional<uint> uid);

 private:
  void Event_Connection();
  void Event_DataAvailable(QLocalSocket* peer);
  void Event_Error(QLocalSocket* peer);
  void Refuse(QLocalSocket* peer, const QString& why);
  void Answer(QLocalSocket* peer, const QString& address);

  QLocalServer* mServer = nullptr;
  // Accepted connections that have not had their line yet.
  int mWaiting = 0;
};
