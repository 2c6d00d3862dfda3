// The tab session: the open tabs are written as saved-tab lines when the
// window closes and come back as offline tabs at the next start.
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QRegularExpression>
#include <QScrollBar>

namespace {

constexpr qsizetype kMaxSavedTabs = 50;
constexpr quint32 kGrey = 0x808080;
const QChar kField(9);

// A name written into the saved-tab line: a tab or a line break in it
// would shift the fields or start a new line, so a server could choose
// where the next start connects.
QString fieldText(const QString& text) {
  QString clean = text;
  clean.remove(QChar(9)).remove(QChar(13)).remove(QChar(10));
  return clean;
}

// The number at the start of the text (sign, digits, fraction), else 0.
double leadingNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+(\.\d*)?|\.\d+))"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

qint64 leadingInteger(const QString& text) {
  const double value = leadingNumber(text);
  // Out-of-range numbers read as 0 rather than wrap.
  if (!(value > -9.2e18 && value < 9.2e18)) return 0;
  return qint64(value);
}

}  // namespace

void Main::SaveTabSession() {
  Pref::savedTabs.clear();
  if (!Pref::rememberTabs) return;
  if (currentroom) {
    tabView(currentroom).savedScrollX = hBar ? hBar->value() : 0;
    tabView(currentroom).savedScrollY = vBar ? vBar->value() : 0;
  }
  const bool zoomSaved = !Pref::roomFitScreen && Pref::roomFitWindow < 1;
  for (const auto& room : roomarray) {
    if (room && !room->Paddy.isEmpty() && room->Pport >= 1) {
      const QString name = room->servername.isEmpty() ? room->Paddy : room->servername;
      QString zoom;
      const TabView& view = tabView(room);
      if (zoomSaved) zoom = QString::number(view.hasPendingZoom ? view.pendingZoom : room->zoom);
      Pref::savedTabs << QStringList{fieldText(name),
                                     QStringLiteral("vivivu://") + fieldText(room->Paddy) + u':' +
                                         QString::number(room->Pport) + u'/' + QString::number(room->ROOMINFOid),
                                     fieldText(room->sessionNick),
                                     zoom,
                                     QString::number(view.savedScrollX),
                                     QString::number(view.savedScrollY)}
                             .join(kField);
    }
    if (Pref::savedTabs.size() >= kMaxSavedTabs) break;
  }
}

qint64 Main::RestoreTabSession() {
  if (!Pref::rememberTabs || Pref::savedTabs.isEmpty()) return 0;
  qint64 count = 0;
  // A copy: appending tabs must not disturb the walk.
  const QStringList lines = Pref::savedTabs;
  for (const QString& line : lines) {
    if (count >= kMaxSavedTabs) continue;
    if (line.trimmed().isEmpty()) continue;
    const QStringList fields = line.split(kField);
    const auto field = [&fields](qsizetype i) { return i < fields.size() ? fields.at(i) : QString(); };
    const QString name = field(0);
    QString address = field(1);
    const QString nick = field(2);
    const QString zoomText = field(3);
    const qint64 scrollX = leadingInteger(field(4));
    const qint64 scrollY = leadingInteger(field(5));

    if (address.left(9).compare(QStringLiteral("vivivu://"), Qt::CaseInsensitive) == 0) address = address.mid(9);
    qint64 roomId = 0;
    if (const qsizetype slash = address.indexOf(u'/'); slash >= 0) {
      roomId = leadingInteger(address.mid(slash + 1));
      address = address.left(slash);
    }
    const qsizetype colon = address.indexOf(u':');
    const QString host = colon >= 0 ? address.left(colon) : address;
    qint64 port = colon >= 0 ? leadingInteger(address.mid(colon + 1).section(u':', 0, 0)) : 0;
    // Taken as read above 65535: the transport refuses such a port.
    if (port < 1) port = 9998;
    if (host.isEmpty()) continue;

    if (count > 0) ROOMappend(false);
    const std::shared_ptr<TheRoom> room = currentroom;
    if (!room) continue;
    room->Paddy = host;
    room->Pport = port;
    room->servername = name;
    room->sessionNick = nick;
    room->ROOMINFOid = roomId;
    TabView& view = tabView(room);
    view.pendingScrollX = scrollX;
    view.pendingScrollY = scrollY;
    view.hasPendingScroll = scrollX != 0 || scrollY != 0;
    if (!zoomText.isEmpty()) {
      const auto zoom = float(leadingNumber(zoomText));
      if (zoom > 0) {
        view.pendingZoom = zoom;
        view.hasPendingZoom = true;
      }
    }
    room->serverMedia = StringUtils::filterMediaName(name);
    room->error = true;
    const auto at = std::find(roomarray.begin(), roomarray.end(), room);
    if (at != roomarray.end() && CustomTabPanelTabs1) {
      const qint64 index = qint64(at - roomarray.begin());
      CustomTabPanelTabs1->setCaption(index, name);
    }
    ChangeTabStatus(room, 4);
    room->logmsg(name + QStringLiteral(" (") + host + u':' + QString::number(port) + QStringLiteral(") - ") +
                     Strings::reconnect(),
                 kGrey);
    ++count;
  }
  if (count > 0 && !roomarray.empty()) {
    if (CustomTabPanelTabs1) CustomTabPanelTabs1->setValue(0);
    ROOMchange(0);
  }
  return count;
}
