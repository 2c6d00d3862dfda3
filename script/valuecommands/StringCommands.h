#pragma once
// The string commands: conversions between texts and numbers, letter case,
// searching and cutting texts, patterns, and parsing a text into a block.
#include "script/IptCommand.h"

// ATOI: the number a text spells, truncated toward zero.
class ATOICommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ATOICommand);
  void execute(IptExecutionContext& context) override;
};

// ITOA: the decimal text of an integer.
class ITOACommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ITOACommand);
  void execute(IptExecutionContext& context) override;
};

// STRLEN: the number of characters of a text.
class STRLENCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(STRLENCommand);
  void execute(IptExecutionContext& context) override;
};

// STRINDEX: the character position of a part in a text, letter case ignored; -1 when absent.
class STRINDEXCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(STRINDEXCommand);
  void execute(IptExecutionContext& context) override;
};

// SUBSTR: 1 when a non-empty part occurs in a text, letter case ignored; else 0.
class SUBSTRCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SUBSTRCommand);
  void execute(IptExecutionContext& context) override;
};

// SUBSTRING: the characters from an offset on, as many as the length asks (a negative length: the whole text).
class SUBSTRINGCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SUBSTRINGCommand);
  void execute(IptExecutionContext& context) override;
};

// UPPERCASE: the text in upper case, whatever the user's language.
class UPPERCASECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(UPPERCASECommand);
  void execute(IptExecutionContext& context) override;
};

// LOWERCASE: the text in lower case, whatever the user's language.
class LOWERCASECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LOWERCASECommand);
  void execute(IptExecutionContext& context) override;
};

// STRTOATOM: a text parsed into a block of tokens, not run.
class STRTOATOMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(STRTOATOMCommand);
  void execute(IptExecutionContext& context) override;
};

// GREPSTR: whether a pattern occurs in a text (case regarded, "." matching line breaks; a bar and a question mark stand
// for themselves). The match is kept on the manager for GREPSUB.
class GREPSTRCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GREPSTRCommand);
  void execute(IptExecutionContext& context) override;
};

// GREPSUB: a template with "$0" to "$9" replaced by the kept match and its groups.
class GREPSUBCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GREPSUBCommand);
  void execute(IptExecutionContext& context) override;
};
