#include "script/commands/MediaFileCommands.h"

#include "common/CrashRing.h"
#include "common/MediaFileLookup.h"
#include "common/ScriptSandbox.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>
#include <cerrno>

namespace {

// At most the first `count` characters (code points) of the text.
QString firstCharacters(const QString& text, qsizetype count) {
  qsizetype at = 0;
  for (qsizetype n = 0; n < count && at < text.size(); ++n) {
    at += text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2 : 1;
  }
  return text.left(at);
}

// Pops the name and checks it; a refused name is recorded under the
// command's keyword and gives nothing.
std::optional<QString> popMediaName(IptExecutionContext& context, const char* keyword) {
  const QString name = QString::fromUtf8(context.stack->popType(IptConstants::String)->toString());
  if (Globals::ValidateScriptFilename(name)) return name;
  Globals::AppendCrashLog(QStringLiteral("SEC"), QString::fromLatin1(keyword) + QStringLiteral(" rejected filename: ") +
                                                     firstCharacters(name, 64));
  return std::nullopt;
}

QString findMediaItem(const IptExecutionContext& context, const QString& name) {
  return MediaFileLookup::FindScriptMediaFile(MediaFileLookup::MediaFolder(), context.manager->serverMedia(), name);
}

}  // namespace

void FILEEXISTSCommand::execute(IptExecutionContext& context) {
  const std::optional<QString> name = popMediaName(context, "FILEEXISTS");
  IptOperands::pushTruth(context, name && !findMediaItem(context, *name).isEmpty());
}

QString FILEDATECommand::formatDateTime(const QDateTime& date) {
  static const char* const kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDateTime utc = date.toUTC();
  if (!utc.isValid()) return {};
  const QDate day = utc.date();
  return QStringLiteral("%1, %2 %3 %4 %5 GMT")
      .arg(QLatin1String(kDays[day.dayOfWeek() - 1]))
      .arg(day.day())
      .arg(QLatin1String(kMonths[day.month() - 1]))
      .arg(day.year())
      .arg(utc.time().toString(QStringLiteral("HH:mm:ss")));
}

void FILEDATECommand::execute(IptExecutionContext& context) {
  const std::optional<QString> name = popMediaName(context, "FILEDATE");
  const QString found = name ? findMediaItem(context, *name) : QString();
  if (found.isEmpty()) {
    IptOperands::pushInteger(context, 0);
    return;
  }
  IptOperands::pushText(context, formatDateTime(QFileInfo(found).lastModified()).toUtf8());
}

void FILEDELETECommand::execute(IptExecutionContext& context) {
  const std::optional<QString> name = popMediaName(context, "FILEDELETE");
  if (!name) throw IptError(QStringLiteral("Custom paths are not allowed."), -1);
  if (!context.manager->isRoomScript()) throw IptError(QString(), -1);
  const QString found = findMediaItem(context, *name);
  if (found.isEmpty()) {
    IptOperands::pushInteger(context, -1);
    return;
  }
  // The item itself: a folder only when it is empty, never what it holds.
  const QByteArray path = QFile::encodeName(found);
  const int result = QFileInfo(found).isDir() ? ::rmdir(path.constData()) : ::unlink(path.constData());
  IptOperands::pushInteger(context, result == 0 ? 0 : errno);
}

void GETTIMEZONECommand::execute(IptExecutionContext& context) {
  // Integer division cuts toward zero: +5:30 gives 5, -3:30 gives -3.
  IptOperands::pushInteger(context, QDateTime::currentDateTime().offsetFromUtc() / 3600);
}
