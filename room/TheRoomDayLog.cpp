// The HTML day logs: one UTF-8 file per tab, server and day in the "Chat
// Logs" folder, appended line by line and never closed with end tags, so a
// file can be shown at any moment. Tabs of one server take slots so that
// no two of them write the same file.
#include "common/AppInfo.h"
#include "common/ChatLogHead.h"
#include "common/Clock.h"
#include "common/Files.h"
#include "common/FolderItem.h"
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

namespace {

constexpr int kOpenAttempts = 8;
constexpr quint32 kNoticeColour = 0x0000FF;

QDateTime now() { return QDateTime::fromMSecsSinceEpoch(qint64(Clock::EpochSeconds() * 1000.0)); }

// Everything outside the log's own markup is escaped, so that no speaker,
// text or server name can add markup to a page the archive shows.
QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString hex6(quint32 colour) { return QStringLiteral("%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper(); }

// The file notices go to the two windows only, never to the file itself.
void notice(TheRoom& room, const QString& text, quint32 colour) {
  const RoomHost& host = RoomHosting::Host();
  if (host.TranscriptLine) host.TranscriptLine(room, text, colour, false);
  if (host.AppendRealMessage) host.AppendRealMessage(room, text, colour);
}

QByteArray entryLine(const QString& name, quint8 nameColour, quint32 colour, const QString& text, bool whisper,
                     const QDateTime& at) {
  QString line = QStringLiteral("<span class=t2>[") + QLocale::system().toString(at.time(), QLocale::LongFormat) +
                 QStringLiteral("]  </span>");
  if (!name.isEmpty()) {
    const QString level = whisper ? QStringLiteral("2") : QStringLiteral("1");
    line += QStringLiteral("<h%1><span class=c%2>").arg(level).arg(nameColour) + escaped(name) +
            QStringLiteral(": </span></h%1>").arg(level);
    line += whisper ? QStringLiteral("<span class=t1>") + escaped(text) + QStringLiteral("</span><br>")
                    : escaped(text) + QStringLiteral("<br>");
  } else if ((colour & 0xFFFFFFu) != 0) {
    line += QStringLiteral("<font color=") + hex6(colour) + u'>' + escaped(text) + QStringLiteral("</font><br>");
  } else {
    line += escaped(text) + QStringLiteral("<br>");
  }
  return line.toUtf8() + "\r\n";
}

}  // namespace

QString TheRoom::LogSafeMediaName() const {
  const QByteArray bytes = serverMedia.toUtf8();
  QByteArray safe;
  safe.reserve(bytes.size());
  for (const char c : bytes) {
    if (c == '/' || (quint8(c) < 32))
      safe += QByteArray::number(quint8(c), 16).rightJustified(2, '0').toUpper();
    else
      safe += c;
  }
  return QString::fromUtf8(safe);
}

QString TheRoom::LogFileName(qint64 slot, const QDateTime& date) const {
  QString name = LogSafeMediaName();
  if (slot > 1) name += u' ' + QString::number(slot) + QStringLiteral("tab");
  const QDate day = date.date();
  return name + QStringLiteral(" - %1-%2-%3.html").arg(day.month()).arg(day.day()).arg(day.year());
}

bool TheRoom::LogSlotTaken(qint64 slot, const QString& name) const {
  const Main* main = Main::existing();
  if (!main) return false;
  for (const auto& other : main->roomarray)
    if (other && other.get() != this && !other->servername.isEmpty() && other->logSlot == slot &&
        other->logSlotVivivu == name)
      return true;
  return false;
}

void TheRoom::EnsureLogSlot() {
  const Main* main = Main::existing();
  if (!main || logSlot < 0) return;
  const QString name = LogSafeMediaName();
  if (logSlot > 0 && logSlotVivivu == name && !LogSlotTaken(logSlot, name)) return;
  if (logstream) {
    LogtoFileClose();
    logstreamDayLogStarted = -1;
  }
  logSlot = 0;
  logSlotVivivu.clear();
  const qint64 last = qint64(main->roomarray.size()) - 1;
  qint64 slot = 1;
  for (qint64 i = 1; i <= last + 2; ++i) {
    if (!LogSlotTaken(i, name)) {
      slot = i;
      break;
    }
  }
  logSlot = slot;
  logSlotVivivu = name;
}

void TheRoom::LogtoFileClose() {
  if (!logstream) return;
  // A failed flush or close loses nothing more than the line it held.
  logstream->flush();
  logstream->close();
  delete logstream;
  logstream = nullptr;
}

void TheRoom::LogToFile(const QString& name, quint8 nameColour, quint32 colour, const QString& text, bool whisper) {
  if (!Pref::logtofile || servername.isEmpty()) return;
  const QString line = StringUtils::ChatBreakToSpace(text);
  const QDateTime at = now();
  const qint64 today = at.date().dayOfYear();
  if (today != logstreamDayLogStarted) {
    LogtoFileClose();
    // Without the per-user data folder there is no day log.
    if (AppInfo::UserSupport().isEmpty()) return;
    FolderItem folder = Globals::ChatLogsFolder();
    if (!folder.Exists()) {
      folder.CreateAsFolder();
      if (folder.LastErrorCode() != 0) {
        if (const auto& show = RoomHosting::Host().ShowMessage)
          show(QStringLiteral("Error creating directory ") + folder.NativePath() + u' ' +
               Globals::FolderItemError(&folder));
        logstreamDayLogStarted = today;
        return;
      }
    }
    EnsureLogSlot();
    qint64 slot = logSlot;
    if (slot < 1) return;
    for (int attempt = 0; attempt < kOpenAttempts && !logstream; ++attempt) {
      const QString fileName = LogFileName(slot, at);
      auto file = std::make_unique<QFile>(folder.Child(fileName).NativePath());
      if (file->exists()) {
        if (file->open(QIODevice::ReadWrite) && file->seek(file->size())) {
          logstream = file.release();
          notice(*this, Strings::continuingchatlogtofile() + QStringLiteral(": ") + fileName, kNoticeColour);
        }
      } else if (file->open(QIODevice::ReadWrite | QIODevice::NewOnly)) {
        logstream = file.release();
        notice(*this, Strings::creatingchatlog() + QStringLiteral(": ") + fileName, kNoticeColour);
        const QString date = QLocale::system().toString(at.date(), QLocale::LongFormat);
        logstream->write(Globals::LogToFileCSS(servername, date).toUtf8());
      }
      if (!logstream) {
        do ++slot;
        while (LogSlotTaken(slot, logSlotVivivu));
      }
    }
    logstreamDayLogStarted = today;
    if (!logstream) {
      notice(*this, Strings::logfileinuse(), 0);
      return;
    }
    logSlot = slot;
  }
  if (!logstream) return;
  logstream->write(entryLine(name, nameColour, colour, line, whisper, at));
  logstream->flush();
}
