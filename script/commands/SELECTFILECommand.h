#pragma once
// SELECTFILE: asks the user to pick a file of a MIME type (image/png) or a
// MIME family (image/*) and pushes a file value for it, or the integer 0
// when the user cancels. The file may lie anywhere the user can browse: the
// user chooses it.
//
// The dialog does not block. The running script is set aside (its call
// stack emptied, so scripts that run meanwhile start from nothing) and goes
// on when the dialog closes, with its script kind and spot put back.
#include "script/IptCommand.h"

#include <QString>

class SELECTFILECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SELECTFILECommand);
  void execute(IptExecutionContext& context) override;

  // The one file type the dialog offers.
  struct FileType {
    QString name;
    QString extensions;  // each with its dot, each after a ";" for a family
  };
  // "All Files" with no extension.
  [[nodiscard]] static FileType anyFile();
  // The type of a MIME text, trimmed: a registered type gives its preferred
  // extension; a family ("image/*") every registered type whose name begins
  // with the part before "*" (letter case counting), in reverse name order,
  // types without an extension adding nothing. A type that is not
  // registered, or has no extension, gives anyFile().
  [[nodiscard]] static FileType getFileTypeByMime(const QString& mime);
};
