#include "app/App.h"

#include "app/sendinfo.h"
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Files.h"
#include "common/FolderItem.h"
#include "common/Globals.h"
#include "common/RuntimeException.h"
#include "room/Main.h"
#include "ui/WindowHelpers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTextStream>

#include <syslog.h>

#include <memory>
#include <new>
#include <typeinfo>

namespace {
void logStartup(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::BOO, text); }

void writeSystemLog(const QString& text) {
  if (App::SystemLog) {
    App::SystemLog(text);
    return;
  }
  syslog(LOG_ERR, "%s", text.toUtf8().constData());
}

// The kinds the last resort names, most specific first where one derives
// from another.
QString kindName(const std::exception& error) {
  const auto is = [&error](auto* kind) { return dynamic_cast<const std::remove_pointer_t<decltype(kind)>*>(&error); };
  if (is((OLEException*)nullptr)) return QStringLiteral("OLE Exception");
  if (is((NilObjectException*)nullptr)) return QStringLiteral("Nil object");
  if (is((OutOfBoundsException*)nullptr)) return QStringLiteral("Out of bounds");
  if (is((TypeMismatchException*)nullptr)) return QStringLiteral("Type mismatch");
  if (is((StackOverflowException*)nullptr)) return QStringLiteral("Stack over flow");
  if (is((RegExSearchPatternException*)nullptr)) return QStringLiteral("RegEx Search Pattern");
  if (is((IOException*)nullptr)) return QStringLiteral("IO exception");
  if (is((RegistryAccessErrorException*)nullptr)) return QStringLiteral("Registry Access Error");
  if (is((OutOfMemoryException*)nullptr) || is((std::bad_alloc*)nullptr)) return QStringLiteral("Out Of Memory");
  return {};
}

QStringList stackOf(const std::exception& error) {
  if (const auto* e = dynamic_cast<const RuntimeException*>(&error)) return e->Stack();
  return {};
}

// One entry of the desktop debug file, while beta debug mode is on.
void appendDebugFile(const QString& crash, const QString& stack) {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty() || !QDir(desktop).exists()) desktop = QDir::homePath();
  QFile file(QDir(desktop).filePath(QStringLiteral("Quillhaven5_debug.txt")));
  if (!file.open(QIODevice::Append | QIODevice::Text)) return;
  QTextStream out(&file);
  const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  out << "==== " << stamp << " ====\n" << crash << "\n\nStack:\n" << stack << "\n\n";
}
}  // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(PackageInfo());
  setApplicationVersion(ShortVersion());
}

App::~App() = default;

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

QString App::ShortVersion() {
  return QStringLiteral("%1.%2.%3.%4")
      .arg(AppInfo::MajorVersion)
      .arg(AppInfo::MinorVersion)
      .arg(AppInfo::BugVersion)
      .arg(AppInfo::NonReleaseVersion);
}

QString App::PackageInfo() { return AppInfo::ProductName(); }

QDateTime App::BuildDate() { return QDateTime(QDate(2026, 10, 9), QTime(15, 55, 56)); }

bool App::IsEventImplemented(const QString& name) {
  static const QStringList events{QStringLiteral("Activate"),          QStringLiteral("Close"),
                                  QStringLiteral("Deactivate"),        QStringLiteral("EnableMenuItems"),
                                  QStringLiteral("HandleAppleEvent"),  QStringLiteral("Open"),
                                  QStringLiteral("UnhandledException")};
  return events.contains(name, Qt::CaseInsensitive);
}

bool App::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    if (!Event_UnhandledException(error)) exit(1);
  } catch (...) {
    if (!Event_UnhandledException(RuntimeException(QStringLiteral("unknown exception")))) exit(1);
  }
  return false;
}

QString App::CrashText(const std::exception& error) {
  const auto* e = dynamic_cast<const RuntimeException*>(&error);
  const QString message = e ? e->Message : QString::fromUtf8(error.what());
  QString text = kindName(error) + QStringLiteral(" ERROR: ") + QString::number(e ? e->ErrorNumber : 0) +
                 QStringLiteral("  ") + message;
  if (!stackOf(error).isEmpty()) text += QStringLiteral("\n\nStack:");
  return text;
}

bool App::Event_UnhandledException(const std::exception& error) {
  if (mInUnhandledException) {
    const auto* e = dynamic_cast<const RuntimeException*>(&error);
    writeSystemLog(QStringLiteral("Re-entrant unhandled exception swallowed: ") +
                   (e ? e->Message : QString::fromUtf8(error.what())));
    return true;
  }
  mInUnhandledException = true;
  try {
    const QString crash = CrashText(error);
    QString stack;
    for (const QString& frame : stackOf(error)) stack += frame + u'\n';
    writeSystemLog(crash + u'\n' + stack.left(600));
    const Main* main = Main::existing();
    if (main && main->BetaDebugEnabled) appendDebugFile(crash, stack);
    // The question does not block: the event loop goes on, and the guard
    // holds until the user has answered.
    Globals::ShowStandardAlert(nullptr, 1, crash, stack.left(600) + QStringLiteral("....."), QStringLiteral("Continue"),
                               QStringLiteral("Exit"), {}, [](qint64 answer) {
                                 mInUnhandledException = false;
                                 if (answer != 1) QCoreApplication::exit(1);
                               });
    return true;
  } catch (...) {
    mInUnhandledException = false;
    return false;
  }
}

bool App::OpenSingleInstance(const QStringList& arguments) {
  CloseSingleInstance();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) {
    logStartup(QStringLiteral("[START] no runtime folder: running without the single-instance lock"));
    return true;
  }
  auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(AppInfo::ProductName() + QStringLiteral(" 3.lock")));
  // Held for the whole run: only a holder that is no longer running makes
  // it stale, never its age.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    mainapp = true;
    Globals::m = std::move(lock);
    Globals::ipcSocket1 = new sendinfo(QCoreApplication::instance());
    Globals::ipcSocket1->Listen();
    return true;
  }
  if (lock->error() != QLockFile::LockFailedError) {
    logStartup(QStringLiteral("[START] the single-instance lock cannot be made: running without it"));
    return true;
  }
  const std::optional<QString> address = sendinfo::AddressFromArguments(arguments);
  if (!address) return false;
  QGuiApplication::setQuitOnLastWindowClosed(false);
  sendinfo channel;
  channel.HandOver(*address);
  return false;
}

void App::CloseSingleInstance() {
  delete Globals::ipcSocket1.data();
  Globals::m.reset();
  mainapp = false;
}

void App::RemoveTemporaryPropPictures() {
  try {
    const QDir folder(Globals::TemporaryFolder().NativePath());
    const QStringList filters{QStringLiteral("wulmo_prop_*.png"), QStringLiteral("wulmo_tmp_*.png")};
    // Plain files only: a link is removed as itself, never followed.
    for (const QFileInfo& file : folder.entryInfoList(filters, QDir::Files | QDir::System | QDir::Hidden))
      if (file.isSymLink() || file.isFile()) QFile::remove(file.absoluteFilePath());
  } catch (const RuntimeException&) {
    // Nothing to clean when the private folder cannot be made.
  }
}
