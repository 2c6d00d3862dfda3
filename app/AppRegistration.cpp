// Registration of the program as the user's handler of vivivu: links.
#include "app/App.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/PrefFiles.h"
#include "common/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

constexpr char kDesktopFile[] = "quillhaven.desktop";
constexpr char kScheme[] = "x-scheme-handler/vivivu";

// A desktop entry's Exec value quotes the path and escapes what the
// desktop entry format reserves inside quotes.
QString quotedExec(const QString& path) {
  QString escaped;
  for (const QChar c : path) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') escaped += u'\\';
    escaped += c;
  }
  // A literal "%" is written twice in an Exec key.
  escaped.replace(u'%', QStringLiteral("%%"));
  return u'"' + escaped + u'"';
}

// mimeapps.list with the scheme's default set to our entry, every other
// line kept as it was.
QByteArray withDefault(const QByteArray& existing) {
  QList<QByteArray> lines = existing.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const QByteArray entry = QByteArray(kScheme) + '=' + kDesktopFile;
  qsizetype section = -1;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].trimmed() == "[Default Applications]") section = i;
  if (section < 0) {
    if (!lines.isEmpty()) lines.append(QByteArray());
    lines.append("[Default Applications]");
    lines.append(entry);
  } else {
    qsizetype end = section + 1;
    while (end < lines.size() && !lines[end].trimmed().startsWith('[')) ++end;
    bool replaced = false;
    for (qsizetype i = section + 1; i < end; ++i) {
      if (lines[i].trimmed().startsWith(QByteArray(kScheme) + '=')) {
        lines[i] = entry;
        replaced = true;
      }
    }
    if (!replaced) lines.insert(section + 1, entry);
  }
  return lines.join('\n') + '\n';
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  Pref::WriteAndSwap(path + QStringLiteral(".tmp"), bytes, false);
}

}  // namespace

void App::registryprotocol() {
  try {
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (applications.isEmpty() || config.isEmpty()) return;
    const QString program = QCoreApplication::applicationFilePath();
    const QByteArray entry = QByteArrayLiteral("[Desktop Entry]\nType=Application\nName=Quillhaven\n") +
                             "Comment=URL:Vivivu Protocol\nExec=" + quotedExec(program).toUtf8() +
                             " %u\nTerminal=false\nNoDisplay=true\nMimeType=" + kScheme + ";\n";
    writeFile(QDir(applications).filePath(QLatin1String(kDesktopFile)), entry);
    const QString mimeapps = QDir(config).filePath(QStringLiteral("mimeapps.list"));
    QFile current(mimeapps);
    QByteArray existing;
    if (current.open(QIODevice::ReadOnly)) existing = current.readAll();
    current.close();
    writeFile(mimeapps, withDefault(existing));
  } catch (const RuntimeException& e) {
    // A refused write stops the registration; the start goes on.
    Globals::DebugLogCat(Globals::DebugCat::BOO, QStringLiteral("[START] vivivu: registration failed: ") + e.Message);
  }
}
