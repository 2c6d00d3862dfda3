#pragma once
// Turns Iptora text into token lists: literals into value tokens, keywords
// and operator symbols into command objects, other words into variable
// tokens, braces into nested lists. Positions are byte offsets into the text.
#include "common/Dictionary.h"
#include "common/FastBuffer.h"
#include "script/IptObject.h"

#include <QByteArray>

#include <cstdint>

class IptManager;
class IptToken;
class IptTokenList;

class IptParser final {
 public:
  explicit IptParser(IptManager* owner);

  // The handlers of a script of "ON name { ... }" blocks: event name (as
  // written) to its body's IptRef<IptTokenList>; keys ignore letter case and
  // the first handler of a name wins. Raises IptError for a malformed body.
  [[nodiscard]] Dictionary parseEventHandlers(const QByteArray& text);
  // The list of a whole text. `block`, when given and not empty, is scanned
  // instead of `text`. Positions are `compensation` + byte offset; with
  // `semicolonComments` ";" begins a comment as "#" always does.
  [[nodiscard]] IptRef<IptTokenList> tokenize(const QByteArray& text, const QByteArray* block,
                                              std::int64_t compensation, bool semicolonComments);

  // The body list of a handler dictionary entry.
  [[nodiscard]] static IptRef<IptTokenList> handlerList(const Dictionary& handlers, const QByteArray& name);

  IptManager* manager = nullptr;  // back reference, cleared by the manager's teardown

 private:
  void cleanUp() { script.clear(); }
  [[nodiscard]] static bool isHexChar(unsigned char c);
  [[nodiscard]] static bool isWhiteSpc(unsigned char c);
  [[nodiscard]] static bool isWordChar(unsigned char c);
  [[nodiscard]] IptRef<IptTokenList> parseAtomList(std::int64_t n);
  [[nodiscard]] IptRef<IptToken> parseNumber();
  [[nodiscard]] IptRef<IptToken> parseStringLiteral();
  [[nodiscard]] IptRef<IptToken> parseSymbol(std::int64_t compensation);
  [[nodiscard]] unsigned char sc(std::int64_t k) {
    pos = so + k;
    return pos >= 0 && pos < script.size() ? static_cast<unsigned char>(script[pos]) : 0;
  }
  void setScript(const QByteArray& text) { script = text; }
  void skipComment();

  FastBuffer buffer{256};
  std::int64_t offset = 0;
  std::int64_t pos = 0;
  QByteArray script;
  std::int64_t so = 0;
  int mDepth = 0;  // braces open around the text being scanned
  bool mLastBlockClosed = true;
};
