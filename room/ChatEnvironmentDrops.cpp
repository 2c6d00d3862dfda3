// Drops on the room canvas. A prop's drop acts only on the record that the
// program's own prop drag carries with it: text from another program, or a
// drag that ended elsewhere before, can never wear, move or drop a prop.
#include "room/ChatEnvironment.h"

#include "common/FolderItem.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/bag/PropBagHost.h"
#include "room/Main.h"
#include "room/RoomInput.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QImage>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPoint>
#include <QUrl>

namespace {

// A local picture or video file the canvas takes, or none.
QString droppedFile(const QMimeData& data) {
  if (!data.hasUrls() || data.urls().isEmpty()) return {};
  const QUrl url = data.urls().constFirst();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  const QString type = QMimeDatabase().mimeTypeForFile(path).name();
  return type.startsWith(QStringLiteral("image/")) || type.startsWith(QStringLiteral("video/")) ? path : QString();
}

quint32 littleEndian32(const QByteArray& record, int at) {
  quint32 v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | quint8(record[at + k]);
  return v;
}

void dropProp(TheRoom& room, const QByteArray& record, const QPoint& at) {
  const qint64 marker = quint8(record[0]);
  const auto id = qint32(littleEndian32(record, 1));
  const quint32 checksum = littleEndian32(record, 5);
  const qint64 i = PropM::FindBagProp(id, checksum);
  if (i < 0 || i >= qint64(PropM::PBid.size()) || !room.currentUser || room.lockUserProps) return;
  const qint64 propId = PropM::PBid[std::size_t(i)];
  const quint32 propCrc = PropM::PBcrc[std::size_t(i)];
  const qint64 rx = RoomInput::ToRoom(at.x(), room.zoom), ry = RoomInput::ToRoom(at.y(), room.zoom);
  const bool fromLooseProp = marker >= 1 && marker <= 254;
  if (room.MouseOverUserINDEX(rx, ry) == room.currentUser) {
    room.DaveveViridaz->DONPROP(propId);
    if (PropM::PropBagSaveFav(propId, propCrc, true)) PropM::updatepropwindow();
    if (fromLooseProp) room.sendPropDelete(marker - 1);
    return;
  }
  if (fromLooseProp) {
    room.sendPropMove(rx, ry, marker - 1);
    return;
  }
  qint64 x = rx, y = ry;
  if (marker == 255) {
    // From the bag: placed as it sat in its bag cell.
    const qint64 cell = Pref::bigPropsEnabled ? 88 : 44;
    qint64 w = RoomInput::mWinBagDragWidth > 0 ? RoomInput::mWinBagDragWidth : cell;
    qint64 h = RoomInput::mWinBagDragHeight > 0 ? RoomInput::mWinBagDragHeight : cell;
    if (w == cell && h == cell) {
      const auto prop = PropM::PROPfind(propId, 0);
      if (prop && prop->PROP) {
        if (prop->PROP->Width() > 0) w = prop->PROP->Width();
        if (prop->PROP->Height() > 0) h = prop->PROP->Height();
      }
    }
    x = RoomInput::ToRoom(at.x() + (cell - w) / 2, room.zoom);
    y = RoomInput::ToRoom(at.y() + (cell - h) / 2, room.zoom);
  }
  room.RequestProp({propId}, true);
  room.PropDrop(x, y, propId, propCrc);
}

}  // namespace

bool ChatEnvironment::AcceptsDrop(const QMimeData& data) {
  return data.hasFormat(QString::fromLatin1(RoomInput::kPropMime)) || data.hasText() || data.hasImage() ||
         !droppedFile(data).isEmpty();
}

void ChatEnvironment::bg_DropObject(const QMimeData& data, const QPoint& at) {
  Main* main = Main::existing();
  const std::shared_ptr<TheRoom> room = main ? main->currentroom : nullptr;
  if (!room || room->error) return;
  const QByteArray record = data.data(QString::fromLatin1(RoomInput::kPropMime));
  if (record.size() >= 9) {
    dropProp(*room, record, at);
    return;
  }
  if (data.hasImage()) {
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull()) return;
    MyPicture picture(image.convertToFormat(QImage::Format_ARGB32), MyPicture::PixelFormat32bppARGB);
    PropM::makepasteprops(&picture, false, 0);
    return;
  }
  const QString file = droppedFile(data);
  if (!file.isEmpty()) (void)PropM::CreateAvatarFromFile(true, FolderItem(file), false, false);
}
