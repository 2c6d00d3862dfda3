#pragma once
// The client commands a user types behind "~": one table, in lookup order,
// of command words, the right each needs and its body. The interpreter
// (TheRoom::chatComs) parses the line, finds the row, asks the right, runs
// the body and tidies the chat input.
#include <QString>
#include <QStringList>

#include <vector>

class TheRoom;

namespace ChatCommands {

// The right a command needs before its body runs.
enum class Right { None, Operator, UserScripts };

// How a command ends: through the closing step (the chat input takes the
// next input text), or at once (the typed line stays for correction).
enum class End { Close, AtOnce };

struct Context {
  TheRoom& room;
  QString argument;   // as typed after the word and one blank
  QString nextInput;  // what the closing step puts into the chat input
};

using Body = End (*)(Context& context);

struct Row {
  QStringList words;
  Right right = Right::None;
  Body body = nullptr;
};

// The families of commands, each in its own file.
[[nodiscard]] std::vector<Row> OperatorRows();
[[nodiscard]] std::vector<Row> UserRows();
[[nodiscard]] std::vector<Row> AuthoringRows();
[[nodiscard]] std::vector<Row> NavigationRows();

// Every row in lookup order.
[[nodiscard]] const std::vector<Row>& Table();

// The leading number of a text (blanks before it skipped): 0 when the text
// does not begin with one.
[[nodiscard]] double LeadingNumber(const QString& text);

}  // namespace ChatCommands
