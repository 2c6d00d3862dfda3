#pragma once
// Commands on the files of the media folders ("Media" in the per-user data
// folder: shared and per-server "Pictures" and "Sounds"), and the local time
// zone. A name a script gives must pass the script file-name check; a name
// that fails is recorded in the crash ring (kind "SEC") and touches nothing.
#include "script/IptCommand.h"

class QDateTime;

// FILEEXISTS: 1 when a media file or folder of that name exists, else 0.
class FILEEXISTSCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(FILEEXISTSCommand);
  void execute(IptExecutionContext& context) override;
};

// FILEDATE: the media item's last change as "Tue, 5 Mar 2024 14:03:09 GMT";
// the integer 0 when the name is refused or nothing is found.
class FILEDATECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(FILEDATECommand);
  void execute(IptExecutionContext& context) override;
  // The moment in UTC, in the form above.
  [[nodiscard]] static QString formatDateTime(const QDateTime& date);
};

// FILEDELETE (room scripts only): deletes the media item (a folder only when
// empty) and gives 0 or the failure's error number; -1 when nothing is found.
// A refused name raises "Custom paths are not allowed.".
class FILEDELETECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(FILEDELETECommand);
  void execute(IptExecutionContext& context) override;
};

// GETTIMEZONE: the local offset from GMT in whole hours, cut toward zero.
class GETTIMEZONECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GETTIMEZONECommand);
  void execute(IptExecutionContext& context) override;
};
