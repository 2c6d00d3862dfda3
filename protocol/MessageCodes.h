#pragma once
// The Vivivu message codes: every message the client sends or understands,
// written once in QH_VIVIVU_MESSAGES below. The sends build their headers from
// MessageCode, the packet log takes its withheld bodies from the table, and
// the tests and the dispatch of received messages look codes up in it.
//
// A code is four letters; the header carries them as one 32-bit integer in
// the connection's byte order, which is the letters read big-endian.
#include <QtGlobal>

#include <cstddef>

// Who sends a message: the client, the server, or either.
enum class MessageDirection : quint8 { ToServer, FromServer, Both };

// Four letters read big-endian, the way every code and four-letter field
// value (asset types, record tags, blow-through sub-codes) is made.
[[nodiscard]] constexpr quint32 FourLetterCode(const char (&letters)[5]) {
  return quint32(quint8(letters[0])) << 24 | quint32(quint8(letters[1])) << 16 | quint32(quint8(letters[2])) << 8 |
         quint32(quint8(letters[3]));
}

// X(name, letters, direction, secret). `secret`: the body carries a password
// or identity words and never reaches the packet log.
#define QH_VIVIVU_MESSAGES(X) \
  /* Chat and signals */ \
  X(Talk, "talk", Both, false) \
  X(EncipheredTalk, "xtlk", Both, false) \
  X(EncipheredWhisper, "xwis", Both, false) \
  X(Whisper, "whis", FromServer, false) \
  X(GlobalMessage, "gmsg", ToServer, false) \
  X(RoomMessage, "rmsg", ToServer, false) \
  X(OperatorsMessage, "smsg", ToServer, false) \
  X(ScriptSignal, "ipts", Both, false) \
  X(Json, "json", FromServer, false) \
  X(BlowThrough, "blow", Both, false) \
  /* Users */ \
  X(UserFace, "usrF", Both, false) \
  X(UserColour, "usrC", Both, false) \
  X(UserName, "usrN", Both, false) \
  X(UserLocation, "uLoc", Both, false) \
  X(UserProps, "usrP", Both, false) \
  X(UserOutfit, "usrD", Both, false) \
  X(UserStatus, "uSta", FromServer, false) \
  X(UserEntered, "nprs", FromServer, false) \
  X(UserLeft, "eprs", FromServer, false) \
  X(RoomUsers, "rprs", FromServer, false) \
  X(UserLoggedOn, "log ", FromServer, false) \
  X(Bye, "bye ", Both, false) \
  /* Rooms, spots and lists */ \
  X(RoomNavigate, "navR", ToServer, false) \
  X(RoomDescription, "room", FromServer, false) \
  X(RoomDescriptionEnd, "endr", FromServer, false) \
  X(RoomSaved, "sRom", FromServer, false) \
  X(NavigationError, "sErr", FromServer, false) \
  X(SpotMove, "coLs", Both, false) \
  X(SpotPictureMove, "pLoc", Both, false) \
  X(SpotState, "sSta", Both, false) \
  X(SpotNew, "opSn", ToServer, false) \
  X(SpotDelete, "opSd", ToServer, false) \
  X(DoorLock, "lock", Both, false) \
  X(DoorUnlock, "unlo", Both, false) \
  X(RoomList, "rLst", Both, false) \
  X(UserList, "uLst", Both, false) \
  X(Draw, "draw", Both, false) \
  /* Props */ \
  X(PropRequest, "qAst", Both, false) \
  X(PropAnswer, "rAst", ToServer, false) \
  X(PropData, "sAst", FromServer, false) \
  X(PropDrop, "nPrp", Both, false) \
  X(PropMove, "mPrp", Both, false) \
  X(PropDelete, "dPrp", Both, false) \
  X(PropRanks, "rPrk", FromServer, false) \
  /* Files and media */ \
  X(FileQuery, "qFil", ToServer, false) \
  X(FilePiece, "sFil", FromServer, false) \
  X(FileNotFound, "fnfe", FromServer, false) \
  X(MediaAddress, "HTTP", FromServer, false) \
  /* Session: greeting, logon, rights and keep-alive */ \
  /* The greeting as the socket raises it whatever the server's byte */ \
  /* order; on the wire a big-endian server writes these letters backwards. */ \
  X(Greeting, "ryit", FromServer, false) \
  X(Registration, "regi", ToServer, true) \
  X(OperatorRequest, "susr", ToServer, true) \
  X(Credentials, "autr", ToServer, true) \
  X(AuthRequest, "auth", FromServer, false) \
  X(ServerDown, "down", FromServer, false) \
  X(ServerInfo, "sinf", FromServer, false) \
  X(ExtendedInfo, "sInf", Both, false) \
  X(OwnAddressQuery, "wimi", ToServer, false) \
  X(Ping, "ping", Both, false) \
  X(Pong, "pong", Both, false) \
  X(Rep2, "rep2", FromServer, false) \
  X(Version, "vers", FromServer, false)

// Each code's value is its letters read big-endian, so a received header's
// code converts straight to it.
enum class MessageCode : quint32 {
#define QH_MESSAGE_CODE_VALUE(name, letters, direction, secret) name = FourLetterCode(letters),
  QH_VIVIVU_MESSAGES(QH_MESSAGE_CODE_VALUE)
#undef QH_MESSAGE_CODE_VALUE
};

struct MessageCodeRow {
  MessageCode code;
  const char* name;     // for logs and test reports
  const char* letters;  // the four letters, as the code reads big-endian
  MessageDirection direction;
  bool secret;
};

inline constexpr MessageCodeRow kMessageCodes[] = {
#define QH_MESSAGE_CODE_ROW(name, letters, direction, secret) \
  {MessageCode::name, #name, letters, MessageDirection::direction, secret},
    QH_VIVIVU_MESSAGES(QH_MESSAGE_CODE_ROW)
#undef QH_MESSAGE_CODE_ROW
};
#undef QH_VIVIVU_MESSAGES

// The row of a received or sent code; nullptr for a code no row has.
[[nodiscard]] constexpr const MessageCodeRow* FindMessageCode(quint32 code) {
  for (const MessageCodeRow& row : kMessageCodes)
    if (quint32(row.code) == code) return &row;
  return nullptr;
}

// Two rows with the same letters would make two names for one message.
namespace MessageCodesCheck {
constexpr bool Distinct() {
  constexpr std::size_t n = sizeof(kMessageCodes) / sizeof(kMessageCodes[0]);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (kMessageCodes[i].code == kMessageCodes[j].code) return false;
  return true;
}
static_assert(Distinct(), "two message rows share a code");
}  // namespace MessageCodesCheck
