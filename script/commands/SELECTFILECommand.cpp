#include "script/commands/SELECTFILECommand.h"

#include "script/FileToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

#include <QMimeDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

SELECTFILECommand::FileType SELECTFILECommand::anyFile() { return {QStringLiteral("All Files"), QString()}; }

SELECTFILECommand::FileType SELECTFILECommand::getFileTypeByMime(const QString& mime) {
  const QString name = mime.trimmed();
  const QMimeDatabase database;
  static const QRegularExpression family(QStringLiteral("(.*/)\\*"));
  const QRegularExpressionMatch match = family.match(name);
  if (!match.hasMatch()) {
    const QMimeType type = database.mimeTypeForName(name);
    if (!type.isValid() || type.preferredSuffix().isEmpty()) return anyFile();
    return {name, QLatin1Char('.') + type.preferredSuffix()};
  }
  const QString prefix = match.captured(1);
  QList<QMimeType> types = database.allMimeTypes();
  std::sort(types.begin(), types.end(), [](const QMimeType& a, const QMimeType& b) { return a.name() < b.name(); });
  FileType result{name, QString()};
  for (auto it = types.crbegin(); it != types.crend(); ++it) {
    if (!it->name().startsWith(prefix, Qt::CaseSensitive) || it->preferredSuffix().isEmpty()) continue;
    result.extensions += QStringLiteral(";.") + it->preferredSuffix();
  }
  return result;
}

namespace {

// What the dialog's answer needs, kept until it comes.
struct Waiting {
  IptRef<IptExecutionContext> context;
  IptManager::RunKind kind;
  int shelter = 0;
  bool returned = false;  // the dialog was opened and execute went on
  bool answered = false;
  QString path;
};

void pushChoice(IptExecutionContext& context, const QString& path) {
  if (path.isEmpty())
    IptOperands::pushInteger(context, 0);
  else
    context.stack->Push(makeIpt<FileToken>(path, -1));
}

}  // namespace

void SELECTFILECommand::execute(IptExecutionContext& context) {
  const QString mime = QString::fromUtf8(context.stack->popType(IptConstants::String)->toString());
  const FileType type = getFileTypeByMime(mime);
  IptManager& manager = *context.manager;
  auto waiting = std::make_shared<Waiting>();
  waiting->context = IptRef<IptExecutionContext>(&context);
  waiting->kind = manager.runKind();
  manager.chooseFile(QStringLiteral("File Upload"), type.name, type.extensions,
                     [waiting, &manager](const QString& path) {
                       if (waiting->answered) return;
                       waiting->answered = true;
                       if (!waiting->returned) {
                         waiting->path = path;  // answered at once: the script simply goes on
                         return;
                       }
                       manager.setRunKind(waiting->kind);
                       pushChoice(*waiting->context, path);
                       const IptRef<IptExecutionContext> context = std::move(waiting->context);
                       manager.resume(waiting->shelter);
                     });
  waiting->returned = true;
  if (waiting->answered) {
    pushChoice(context, waiting->path);
    waiting->context.reset();
    return;
  }
  // The dialog is open: the script waits aside until it closes.
  waiting->shelter = manager.suspend();
}
