// The media file commands against a temporary per-user data folder: the
// name check and its crash-ring lines, the four places in their order,
// letter case, links, dates and deletion; and the time zone.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "script/FileToken.h"
#include "script/IptTokenStack.h"
#include "script/commands/MediaFileCommands.h"
#include "script/commands/SELECTFILECommand.h"
#include "tests/script/IptScriptRunner.h"
#include "tests/script/ScriptRunSupport.h"
#include "tests/support/TempHome.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

class IptMediaFileCommandsTest : public ValueScriptTest {
 protected:
  void SetUp() override {
    Globals::CrashRingReset();
    mMedia = QDir(AppInfo::SetUpUserSupport()).filePath(QStringLiteral("Media"));
    manager.serverMediaName = QStringLiteral("Server One");
  }

  // Makes the file (and its folders) below the media folder.
  QString make(const QString& relative, const QByteArray& bytes = "x") {
    const QString path = mMedia + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    return path;
  }

  // The one-value stack the script leaves.
  QString result(const QByteArray& script) {
    const ValueScriptRun run = runValueScript(manager, script);
    EXPECT_EQ(run.error, QString()) << script.constData();
    return run.stack.join(QLatin1Char(' '));
  }

  // Sets the file's last change (the file must be open for that).
  static void touch(const QString& path, const QDateTime& when) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
  }

  static QStringList secLines() {
    QStringList lines;
    for (const QString& entry : Globals::CrashRingEntries())
      if (entry.contains(QLatin1String("] [SEC] "))) lines << entry.section(QLatin1String("] [SEC] "), 1);
    return lines;
  }

  TempHome mHome;
  QString mMedia;
};

TEST_F(IptMediaFileCommandsTest, NamesAreCheckedBeforeAnyLookup) {
  const QString accepted[] = {"com0.png",      "com10.png",        "console.png",
                              "conx.png",      "hat.png.con",      "a.b.c",
                              "props/hat.png", "props\\\\hat.png", "\xC3\xA9t\xC3\xA9.png"};
  for (const QString& name : accepted) {
    QString file = name;
    file.replace(QLatin1String("\\\\"), QLatin1String("/"));
    make(QStringLiteral("Pictures/") + file);
    EXPECT_EQ(result("\"" + name.toUtf8() + "\" FILEEXISTS"), "1") << name.toStdString();
  }
  EXPECT_TRUE(secLines().isEmpty());

  const char* refused[] = {"",        "/hat.png",   "\\\\hat.png",      ".hat.png",  "props/.hat.png", "props//hat.png",
                           "props/",  "../hat.png", "props/../hat.png", "C:hat.png", "\thidden.png",   "con",
                           "Con.png", "nul.wav",    "aux.txt.png",      "com1.png",  "LPT9",           "props/prn.png",
                           "a\nb.png"};
  for (const char* name : refused) {
    Globals::CrashRingReset();
    EXPECT_EQ(result(QByteArray("\"") + name + "\" FILEEXISTS"), "0") << name;
    EXPECT_EQ(result(QByteArray("\"") + name + "\" FILEDATE"), "0") << name;
    EXPECT_EQ(secLines().size(), 2) << name;
  }
  // Absolute names stay refused even where the file exists.
  make(QStringLiteral("Pictures/abs.png"));
  Globals::CrashRingReset();
  EXPECT_EQ(result(("\"" + mMedia + "/Pictures/abs.png\" FILEEXISTS").toUtf8()), "0");
  EXPECT_EQ(secLines().size(), 1);

  // The length rule counts UTF-8 bytes; the line keeps 64 characters.
  const QByteArray longest(128, 'a');
  make(QString::fromLatin1(QByteArray("Sounds/") + longest));
  EXPECT_EQ(result("\"" + longest + "\" FILEEXISTS"), "1");
  Globals::CrashRingReset();
  const QByteArray wide = QByteArray("\xC3\xA9").repeated(65);
  EXPECT_EQ(result("\"" + longest + "a\" FILEEXISTS \"" + wide + "\" FILEEXISTS"), "0 0");
  EXPECT_EQ(secLines(), QStringList({"FILEEXISTS rejected filename: " + QString(64, u'a'),
                                     "FILEEXISTS rejected filename: " + QString(64, QChar(0xE9))}));
}

TEST_F(IptMediaFileCommandsTest, FourPlacesInOrderLetterCaseIgnoredLinksNotFollowed) {
  EXPECT_EQ(result("\"x.png\" FILEEXISTS \"x.png\" FILEDATE \"x.png\" FILEDELETE"), "0 0");
  manager.roomScript = true;
  EXPECT_EQ(result("\"x.png\" FILEDELETE"), "-1") << "no media folder at all";
  EXPECT_TRUE(secLines().isEmpty());

  make(QStringLiteral("Server One/Sounds/only.wav"));
  make(QStringLiteral("Pictures/Photo.PNG"));
  make(QStringLiteral("Server One/Pictures/both.png"));
  const QString shared = make(QStringLiteral("Pictures/both.png"));
  QDir().mkpath(mMedia + QStringLiteral("/Sounds/folder"));
  EXPECT_EQ(result("\"only.wav\" FILEEXISTS \"photo.png\" FILEEXISTS \"FOLDER\" FILEEXISTS \"nope\" FILEEXISTS"),
            "1 1 1 0");

  touch(shared, QDateTime(QDate(2024, 3, 5), QTime(14, 3, 9), QTimeZone::utc()));
  EXPECT_EQ(result("\"both.png\" FILEDATE"), "\"Tue, 5 Mar 2024 14:03:09 GMT\"");
  EXPECT_EQ(result("\"both.png\" FILEDELETE \"both.png\" FILEEXISTS"), "0 1") << "the shared one goes first";
  EXPECT_FALSE(QFile::exists(shared));
  EXPECT_EQ(result("\"both.png\" FILEDELETE \"both.png\" FILEDELETE"), "0 -1");

  // A link inside the media folder is not followed, whatever it points at.
  QTemporaryDir outside;
  QFile secret(outside.filePath(QStringLiteral("secret.png")));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.close();
  ASSERT_TRUE(QFile::link(outside.path(), mMedia + QStringLiteral("/Pictures/out")));
  ASSERT_TRUE(QFile::link(secret.fileName(), mMedia + QStringLiteral("/Pictures/s.png")));
  EXPECT_EQ(result("\"out/secret.png\" FILEEXISTS \"s.png\" FILEEXISTS \"out/secret.png\" FILEDELETE"), "0 0 -1");
  EXPECT_TRUE(secret.exists());

  // A server folder name that is not one safe name names no place.
  make(QStringLiteral("evil.png"));
  manager.serverMediaName = QStringLiteral("..");
  EXPECT_EQ(result("\"evil.png\" FILEEXISTS"), "0");
  EXPECT_TRUE(secLines().isEmpty());
}

TEST_F(IptMediaFileCommandsTest, DeletingIsForRoomScriptsAndFoldersOnlyWhenEmpty) {
  const QString file = make(QStringLiteral("Pictures/keep.png"));
  const ValueScriptRun mine = runValueScript(manager, "\"keep.png\" FILEDELETE");
  EXPECT_EQ(mine.errorClass, "FILEDELETECommand");
  EXPECT_EQ(mine.error, QString());
  EXPECT_NE(mine.errorAt, -2) << "an error was reported";
  EXPECT_TRUE(QFile::exists(file));

  const ValueScriptRun refused = runValueScript(manager, "\"../keep.png\" FILEDELETE");
  EXPECT_EQ(refused.error, "Custom paths are not allowed.");
  EXPECT_EQ(secLines(), QStringList({"FILEDELETE rejected filename: ../keep.png"}));

  manager.roomScript = true;
  make(QStringLiteral("Sounds/full/inside.wav"));
  QDir().mkpath(mMedia + QStringLiteral("/Sounds/empty"));
  const QString results = result("\"full\" FILEDELETE \"empty\" FILEDELETE \"keep.png\" FILEDELETE");
  EXPECT_EQ(results, "39 0 0") << "ENOTEMPTY for a folder that holds something";
  EXPECT_TRUE(QFile::exists(mMedia + QStringLiteral("/Sounds/full/inside.wav")));
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(IptMediaFileCommandsTest, DatesAreTheUtcMoment) {
  const QByteArray savedTz = qgetenv("TZ");
  qputenv("TZ", "<+02>-2");
  tzset();
  const QString file = make(QStringLiteral("Pictures/new.png"));
  touch(file, QDateTime(QDate(2025, 1, 1), QTime(1, 30)));
  EXPECT_EQ(result("\"new.png\" FILEDATE"), "\"Tue, 31 Dec 2024 23:30:00 GMT\"");
  EXPECT_EQ(FILEDATECommand::formatDateTime(QDateTime(QDate(2024, 12, 31), QTime(9, 5), QTimeZone::utc())),
            "Tue, 31 Dec 2024 09:05:00 GMT");
  const struct {
    const char* zone;
    const char* hours;
  } zones[] = {{"<+0530>-5:30", "5"}, {"<-0330>3:30", "-3"}, {"UTC0", "0"}, {"<+1245>-12:45", "12"}, {"<-05>5", "-5"}};
  for (const auto& z : zones) {
    qputenv("TZ", z.zone);
    tzset();
    EXPECT_EQ(result("GETTIMEZONE"), z.hours) << z.zone;
  }
  if (savedTz.isNull())
    qunsetenv("TZ");
  else
    qputenv("TZ", savedTz);
  tzset();
}

// Writes (or adds to) a file in the folder; gives its path.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
  const QString path = folder.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::Append));
  file.write(bytes);
  return path;
}

TEST(IptFileToken, NameSizeCloneAndTypedPops) {
  QTemporaryDir folder;
  const QString path = writeFile(folder, QStringLiteral("pick.txt"), "12345");
  const auto token = makeIpt<FileToken>(path, -1);
  EXPECT_EQ(token->toString(), "pick.txt");
  EXPECT_EQ(token->toInteger(), 5);
  writeFile(folder, QStringLiteral("pick.txt"), "67");
  EXPECT_EQ(token->toInteger(), 7) << "the size is read when asked";
  EXPECT_TRUE(token->toBoolean());
  EXPECT_TRUE(token->isNumerical());
  EXPECT_EQ(token->tokenType(), IptConstants::File);
  const IptRef<IptToken> copy = token->clone();
  EXPECT_EQ(copy->tokenType(), IptConstants::File);
  EXPECT_EQ(copy->toString(), "pick.txt");
  EXPECT_EQ(copy->scriptCharacterOffset, -1);
  EXPECT_EQ(makeIpt<FileToken>()->toString(), "");

  TestIptManager manager;
  const struct {
    std::int64_t type;
    const char* text;
  } pops[] = {{IptConstants::String, "pick.txt"}, {IptConstants::Integer, "7"}, {IptConstants::AnyToken, "pick.txt"}};
  for (const auto& p : pops) {
    IptTokenStack stack;
    stack.Push(token);
    EXPECT_EQ(stack.popType(p.type)->toString(), p.text);
  }
  IptTokenStack stack;
  stack.Push(token);
  try {
    (void)stack.popType(IptConstants::Hash);
    ADD_FAILURE() << "a file popped as a hash";
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "Expected HashToken element.  Got FileToken element instead.");
  }
}

TEST(IptSelectFile, MimeTypesBecomeOneFileType) {
  using Type = SELECTFILECommand::FileType;
  const auto same = [](const Type& a, const Type& b) { return a.name == b.name && a.extensions == b.extensions; };
  EXPECT_TRUE(same(SELECTFILECommand::getFileTypeByMime("image/png"), {"image/png", ".png"}));
  EXPECT_TRUE(same(SELECTFILECommand::getFileTypeByMime("  image/png \t"), {"image/png", ".png"}));
  EXPECT_TRUE(same(SELECTFILECommand::getFileTypeByMime("image/x-no-such-type"), SELECTFILECommand::anyFile()));
  EXPECT_TRUE(same(SELECTFILECommand::getFileTypeByMime(""), SELECTFILECommand::anyFile()));
  EXPECT_TRUE(same(SELECTFILECommand::getFileTypeByMime("Image/*"), {"Image/*", ""})) << "letter case counts";
  EXPECT_TRUE(same(SELECTFILECommand::getFileTypeByMime("*/*"), {"*/*", ""}));
  const Type images = SELECTFILECommand::getFileTypeByMime("image/*");
  EXPECT_EQ(images.name, "image/*");
  ASSERT_TRUE(images.extensions.startsWith(';'));
  const QStringList listed = images.extensions.mid(1).split(';');
  EXPECT_TRUE(listed.contains(".png"));
  EXPECT_TRUE(listed.contains(".jpeg") || listed.contains(".jpg"));
  // Reverse name order: image/webp comes before image/png.
  EXPECT_LT(listed.indexOf(".webp"), listed.indexOf(".png"));
}

TEST(IptSelectFile, TheScriptWaitsAsideAndGoesOnWithTheChoice) {
  QTemporaryDir folder;
  const QString path = writeFile(folder, QStringLiteral("upload.bin"), "abc");

  TestIptManager manager;
  manager.roomScript = true;
  manager.spotid = 12;
  ScriptRun run = runScript(manager, "\"image/png\" SELECTFILE F = F ITOA N = \"after\"");
  ASSERT_EQ(manager.fileRequests.size(), 1u);
  EXPECT_EQ(manager.fileRequests[0].title, "File Upload");
  EXPECT_EQ(manager.fileRequests[0].typeName, "image/png");
  EXPECT_EQ(manager.fileRequests[0].extensions, ".png");
  EXPECT_TRUE(run.stack().isEmpty()) << "nothing ran past SELECTFILE yet";
  EXPECT_FALSE(manager.moreToExecute()) << "the call stack is empty while the dialog is open";

  // Another script runs meanwhile, as the user's own.
  manager.roomScript = false;
  manager.spotid = 0;
  EXPECT_EQ(runScript(manager, "1 2 +").stack(), QStringList({"3"}));

  manager.fileRequests[0].done(path);
  EXPECT_TRUE(manager.roomScript);
  EXPECT_EQ(manager.spotid, 12);
  EXPECT_EQ(run.variable("F"), "upload.bin");
  EXPECT_EQ(run.variable("N"), "3");
  EXPECT_EQ(run.stack(), QStringList({"after"}));
  EXPECT_EQ(run.context->variableStore->getVariable("F")->value()->tokenType(), IptConstants::File);

  ScriptRun cancelled = runScript(manager, "\"text/plain\" SELECTFILE");
  ASSERT_EQ(manager.fileRequests.size(), 2u);
  manager.fileRequests[1].done(QString());
  EXPECT_EQ(cancelled.stack(), QStringList({"0"}));

  // Without a host that shows dialogs, nothing is chosen and the script goes on.
  struct NoDialogs final : TestIptManager {
    void chooseFile(const QString& title, const QString& typeName, const QString& extensions,
                    std::function<void(const QString&)> done) override {
      IptManager::chooseFile(title, typeName, extensions, std::move(done));
    }
  } plain;
  EXPECT_EQ(runScript(plain, "\"image/png\" SELECTFILE 1").stack(), QStringList({"0", "1"}));
}

}  // namespace
