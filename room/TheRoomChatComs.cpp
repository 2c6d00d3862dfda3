// The client command interpreter: "~word argument" typed in the chat input
// runs a command of this room instead of going out as chat.
#include "common/CrashRing.h"
#include "common/Strings.h"
#include "room/ChatCommands.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QRegularExpression>

#include <exception>

namespace {

constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kFailureColour = 0xCC0000;

bool allowed(const TheRoom& room, ChatCommands::Right right) {
  switch (right) {
    case ChatCommands::Right::Operator: return room.isOperator();
    case ChatCommands::Right::UserScripts: return room.cyborgsAREon();
    case ChatCommands::Right::None: break;
  }
  return true;
}

const ChatCommands::Row* find(const QString& word) {
  for (const ChatCommands::Row& row : ChatCommands::Table())
    if (row.words.contains(word)) return &row;
  return nullptr;
}

}  // namespace

namespace ChatCommands {

const std::vector<Row>& Table() {
  static const std::vector<Row> table = [] {
    std::vector<Row> rows;
    for (auto family : {OperatorRows, UserRows, AuthoringRows, NavigationRows})
      for (Row& row : family()) rows.push_back(std::move(row));
    return rows;
  }();
  return table;
}

double LeadingNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

}  // namespace ChatCommands

void TheRoom::chatComs(const QString& line) {
  static const QRegularExpression pattern(QStringLiteral("^~([^ ]+)\\s{0,1}(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
  QString word;
  QString argument;
  const QRegularExpressionMatch m = pattern.match(line);
  if (m.hasMatch() && m.lastCapturedIndex() >= 2) {
    word = m.captured(1).toLower();
    argument = m.captured(2);
  }
  // The room may go while a command runs; it ends with the command.
  const std::shared_ptr<TheRoom> self = weak_from_this().lock();
  ChatCommands::Context context{*this, argument, QString()};
  const ChatCommands::Row* row = find(word);
  if (row) {
    if (!allowed(*this, row->right)) {
      logmsg(Strings::noprivs(), kBlue);
      return;
    }
    try {
      if (row->body(context) == ChatCommands::End::AtOnce) return;
    } catch (const std::exception& e) {
      // A failing command is reported and the program goes on; the typed
      // line stays for correction.
      Globals::AppendCrashLog(QStringLiteral("CMD"), QStringLiteral("~") + word + QStringLiteral(": ") + e.what());
      logmsg(QStringLiteral("~") + word + QStringLiteral(" failed: ") + QString::fromUtf8(e.what()), kFailureColour);
      return;
    }
  }
  if (const auto& set = RoomHosting::Host().SetChatInputText) set(context.nextInput);
  if (!row) logmsg(Strings::invalidclientcommand(), kBlue);
}
