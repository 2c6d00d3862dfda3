#pragma once
// The keyword table and the operator-symbol table: which words and symbols of
// Iptora are reserved, and the command or operator class each one makes.
// Both are fixed lists; a class is reachable only once it stands in the one
// registration list in IptCommands.cpp.
#include "script/IptObject.h"

#include <QByteArray>
#include <QList>

class IptToken;

namespace IptCommands {

using Factory = IptToken* (*)();

struct Entry {
  const char* name;       // the keyword or the operator symbol
  const char* className;  // the class it makes
  Factory make;           // null while that class is not built yet
};

// The entry of an upper-case word, or null when the word is no keyword.
// Only the first byte's group is searched, and the match is exact.
[[nodiscard]] const Entry* findKeyword(const QByteArray& word);

// A new object of the word's class; null when the word is no keyword.
// A keyword whose class is not built yet raises
// "Parse error: <word> is not built yet." (offset -1).
[[nodiscard]] IptRef<IptToken> DefaultCommands(const QByteArray& buffer, const QByteArray& word);

// The longest operator symbol starting at the first of the (up to three)
// given bytes, or null. A "-" before a digit is a number's sign, not a symbol.
[[nodiscard]] const Entry* findOperator(unsigned char c0, unsigned char c1, unsigned char c2);

// The whole tables, for checks of their contents.
[[nodiscard]] QList<const Entry*> keywords();
[[nodiscard]] QList<const Entry*> operators();

}  // namespace IptCommands
