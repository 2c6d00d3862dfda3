#pragma once
// The text commands: replacing, characters and their code points, and
// splitting a text into an array and joining one back.
#include "script/IptCommand.h"

// REPLACE: the source with its first occurrence of the search text replaced,
// letter case ignored; an empty search text leaves the source.
class REPLACECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(REPLACECommand);
  void execute(IptExecutionContext& context) override;
};

// REPLACEALL: the source with every occurrence of the text to find replaced,
// letter case ignored; an empty text to find leaves the source.
class REPLACEALLCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(REPLACEALLCommand);
  void execute(IptExecutionContext& context) override;
};

// NUMTOCHAR: the one character of a code point, in UTF-8; the empty text for
// a negative number, one past U+10FFFF or a surrogate.
class NUMTOCHARCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(NUMTOCHARCommand);
  void execute(IptExecutionContext& context) override;
};

// CHARTONUM: the code point of a text's first character; 0 for the empty text.
class CHARTONUMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(CHARTONUMCommand);
  void execute(IptExecutionContext& context) override;
};

// EXPLODE: the pieces of a text between the occurrences of a delimiter
// (matched exactly), as an array of texts. An empty source gives an empty
// array, an empty delimiter one piece.
class EXPLODECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(EXPLODECommand);
  void execute(IptExecutionContext& context) override;
};

// IMPLODE: the texts of an array's elements joined by a delimiter.
class IMPLODECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(IMPLODECommand);
  void execute(IptExecutionContext& context) override;
};
