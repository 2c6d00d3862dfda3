#include "script/IptParser.h"

#include "common/CrashRing.h"
#include "script/ArrayMarkToken.h"
#include "script/ArrayParseToken.h"
#include "script/IntegerToken.h"
#include "script/IptCommands.h"
#include "script/IptError.h"
#include "script/IptLimits.h"
#include "script/IptManager.h"
#include "script/IptTokenList.h"
#include "script/StringToken.h"
#include "script/VariableToken.h"

#include <cstring>

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isSymbolStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isCommentEnd(unsigned char c) { return c == 0 || c == 0x0A || c == 0x0D; }

IptError notBuilt(const char* name, std::int64_t at) {
  return IptError(QStringLiteral("Parse error: %1 is not built yet.").arg(QString::fromLatin1(name)), at);
}

}  // namespace

IptParser::IptParser(IptManager* owner) : manager(owner) {}

bool IptParser::isHexChar(unsigned char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IptParser::isWhiteSpc(unsigned char c) { return c == 0x20 || c == 0x09 || c == 0x0A || c == 0x0D; }

bool IptParser::isWordChar(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x30 && c <= 0x3A) || c == '_' || c == '.';
}

void IptParser::skipComment() {
  while (!isCommentEnd(sc(0))) ++so;
}

IptRef<IptTokenList> IptParser::tokenize(const QByteArray& text, const QByteArray* block, std::int64_t compensation,
                                         bool semicolonComments) {
  const bool scanBlock = block && !block->isEmpty();
  if (scanBlock) {
    script = *block;
  } else {
    setScript(text);
  }
  so = 0;
  auto list = makeIpt<IptTokenList>();
  std::int64_t brackets = 0;
  for (;;) {
    const unsigned char c = sc(0);
    if (c == 0) break;
    offset = so;
    const std::int64_t at = compensation + offset;
    if (isWhiteSpc(c)) {
      ++so;
    } else if (c == '#' || (c == ';' && semicolonComments)) {
      skipComment();
    } else if (c == '{') {
      IptRef<IptTokenList> inner = parseAtomList(compensation - 1);
      list->addToken(std::move(inner), at);
    } else if (c == '"') {
      list->addToken(parseStringLiteral(), at);
    } else if (c == '}') {
      throw IptError(QStringLiteral("Parse error: unexpected '}' encountered"), at);
    } else if (c == '[') {
      ++so;
      ++brackets;
      list->addToken(makeIpt<ArrayMarkToken>(-1), at);
    } else if (c == ']') {
      if (--brackets < 0) throw IptError(QStringLiteral("Parse error: encountered a ']' without a matching '['."), at);
      ++so;
      list->addToken(makeIpt<ArrayParseToken>(-1), at);
    } else if (const IptCommands::Entry* op = IptCommands::findOperator(c, sc(1), sc(2))) {
      if (!op->make) throw notBuilt(op->name, at);
      list->addToken(IptRef<IptToken>(op->make()), at);
      so += std::int64_t(std::strlen(op->name));
    } else if (isDigit(c) || (c == '-' && isDigit(sc(1)))) {
      list->addToken(parseNumber(), at);
    } else if (isSymbolStart(c)) {
      list->addToken(parseSymbol(at), at);
    } else {
      ++so;  // bytes no rule names (0x80 and up among them) are dropped
    }
  }
  if (scanBlock) {
    list->sourceScript = so > 0 ? script.left(so) : QByteArray();
  } else {
    list->sourceScript = text;
  }
  list->characterOffsetCompensation = compensation;
  cleanUp();
  return list;
}

IptRef<IptTokenList> IptParser::parseAtomList(std::int64_t n) {
  if (sc(0) == '{') ++so;
  if (mDepth >= IptLimits::kMaxBlockDepth) {
    throw IptError(QString::fromLatin1(IptLimits::kBlocksTooDeep), n + 1 + offset);
  }
  QByteArray body;
  int depth = 0;
  bool inString = false;
  for (;;) {
    const unsigned char c = sc(0);
    if (c == 0) break;
    if (inString) {
      if (c == '\\') {
        body += char(c);
        ++so;
        const unsigned char escaped = sc(0);
        if (escaped == 0) break;
        body += char(escaped);
        ++so;
      } else {
        body += char(c);
        if (c == '"') inString = false;
        ++so;
      }
      continue;
    }
    if (c == '}' && depth == 0) break;
    if (c == ';' || c == '#') {
      skipComment();
      continue;
    }
    if (c == '"') inString = true;
    if (c == '{') ++depth;
    if (c == '}') --depth;
    body += char(c);
    ++so;
  }
  const bool closed = sc(0) == '}';
  if (closed) ++so;
  if (inString) throw IptError(QStringLiteral("End of string not found."), so);

  const QByteArray savedScript = script;
  const std::int64_t savedSo = so;
  const std::int64_t savedOffset = offset;
  ++mDepth;
  IptRef<IptTokenList> list;
  try {
    list = tokenize(QByteArray(), &body, n + 1, true);
  } catch (...) {
    --mDepth;
    throw;
  }
  --mDepth;
  mLastBlockClosed = closed;  // after the body's own blocks
  script = savedScript;
  so = savedSo;
  offset = savedOffset;
  return list;
}

IptRef<IptToken> IptParser::parseNumber() {
  bool negative = false;
  if (sc(0) == '-') {
    ++so;
    negative = true;
  }
  // Literals wrap at 32 bits; unsigned arithmetic keeps the wrap defined.
  std::uint32_t value = 0;
  while (isDigit(sc(0))) {
    value = value * 10u + std::uint32_t(sc(0) - '0');
    ++so;
  }
  if (negative) value = 0u - value;
  return makeIpt<IntegerToken>(std::int64_t(std::int32_t(value)), -1);
}

IptRef<IptToken> IptParser::parseStringLiteral() {
  bool opened = false;
  if (sc(0) == '"') {
    ++so;
    opened = true;
  }
  QByteArray text;
  for (unsigned char c = sc(0); c != 0 && c != '"'; c = sc(0)) {
    if (c == '\\') {
      ++so;
      if (sc(0) == 'x') {
        ++so;
        int value = 0;
        for (int i = 0; i < 2 && isHexChar(sc(0)); ++i) {
          const unsigned char h = sc(0);
          value = value * 16 + (isDigit(h) ? h - '0' : (h | 0x20) - 'a' + 10);
          ++so;
        }
        text += char(value);
      } else {
        text += char(sc(0));
        ++so;
      }
    } else {
      text += char(c);
      ++so;
    }
  }
  bool closed = false;
  if (sc(0) == '"') {
    ++so;
    closed = true;
  }
  if (!opened || !closed) throw IptError(QStringLiteral("End of string not found."), so);
  return makeIpt<StringToken>(std::move(text), -1);
}

IptRef<IptToken> IptParser::parseSymbol(std::int64_t at) {
  buffer.setBinaryLength(0);
  while (isWordChar(sc(0))) {
    buffer.AppendByte(sc(0));
    ++so;
  }
  QByteArray word = buffer.StringValue();
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  }
  try {
    if (IptRef<IptToken> command = IptCommands::DefaultCommands(word, word)) return command;
  } catch (const IptError& error) {
    throw IptError(error.Message, at);
  }
  return makeIpt<VariableToken>(word, -1);
}

Dictionary IptParser::parseEventHandlers(const QByteArray& text) {
  Dictionary handlers;
  setScript(text);
  offset = 0;
  so = 0;
  for (;;) {
    unsigned char c = sc(0);
    if (c == 0) break;
    if (isWhiteSpc(c)) {
      ++so;
      continue;
    }
    if (c == ';' || c == '#') {
      skipComment();
      continue;
    }
    if (!(c == 'O' && sc(1) == 'N' && isWhiteSpc(sc(2)))) {
      ++so;
      continue;
    }
    so += 3;
    // The name: the first run of word bytes, comments and other bytes passed over.
    QByteArray name;
    for (c = sc(0); c != 0; c = sc(0)) {
      if (c == ';' || c == '#') {
        skipComment();
      } else if (!isWordChar(c)) {
        ++so;
      } else {
        while (isWordChar(sc(0))) {
          name += char(sc(0));
          ++so;
        }
        break;
      }
    }
    if (name.isEmpty()) continue;
    // The opening brace: everything before it is passed over.
    for (c = sc(0); c != 0 && c != '{'; c = sc(0)) {
      if (c == ';' || c == '#') {
        skipComment();
        if (sc(0) != 0) ++so;
      } else {
        ++so;
      }
    }
    if (c == 0) continue;
    if (handlers.HasKey(name)) continue;  // the outer loop reads the ignored body as text
    IptRef<IptTokenList> body = parseAtomList(0);
    body->_isOverFlowEvent = name.compare("USERMOVE", Qt::CaseInsensitive) == 0;
    handlers.setValue(name, QVariant::fromValue(body));
    if (!mLastBlockClosed && manager) {
      // Every later handler of the text went into this body.
      manager->debugLogCat(
          int(Globals::DebugCat::IPT),
          QStringLiteral("Iptora warning: the handler ON %1 has no closing brace; it runs to the end of the script.")
              .arg(QString::fromUtf8(name)),
          0xFFA500);
    }
  }
  cleanUp();
  return handlers;
}

IptRef<IptTokenList> IptParser::handlerList(const Dictionary& handlers, const QByteArray& name) {
  return handlers.Lookup(name).value<IptRef<IptTokenList>>();
}
