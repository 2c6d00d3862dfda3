// The script host's paint and sound operations. Strokes are only sent: the
// room draws them when the server's echo arrives. The pen is the program's
// one pen, shared by every room and script.
#include "room/RuzuduZizodezizi.h"

#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "protocol/VivivuIptModule.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

#include <algorithm>

namespace Pen = VivivuIptModule;

void RuzuduZizodezizi::DRAWLINE(qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
  room()->sendDraw(Pen::PENFILL, Pen::PENFRONT, Pen::PENCOLOR, Pen::PENSIZE, {x1, y1, x2, y2}, Pen::PENALPHA,
                   Pen::FILLALPHA, Pen::FILLCOLOR1);
  // Moved only once the stroke went out.
  Pen::PENPOSX = x2;
  Pen::PENPOSY = y2;
}

void RuzuduZizodezizi::LINETO(qint64 dx, qint64 dy) {
  DRAWLINE(Pen::PENPOSX, Pen::PENPOSY, Pen::PENPOSX + dx, Pen::PENPOSY + dy);
}

void RuzuduZizodezizi::DRAWOVAL(qint64 x, qint64 y, qint64 width, qint64 height) {
  room()->sendDrawEllipse(Pen::FILLALPHA > 0, Pen::PENFRONT, Pen::PENALPHA, Pen::FILLALPHA, Pen::PENCOLOR,
                          Pen::FILLCOLOR1, Pen::PENSIZE,
                          {x, y, std::max<qint64>(width, 0), std::max<qint64>(height, 0)});
}

void RuzuduZizodezizi::DRAWSTRING(qint64 x, qint64 y, const QByteArray& text) { room()->sendDrawText(x, y, text); }

void RuzuduZizodezizi::CLEARPAINT() { room()->sendDrawClear(3); }

void RuzuduZizodezizi::UNDOPAINT() { room()->sendDrawClear(4); }

void RuzuduZizodezizi::PENPOS(quint16 x, quint16 y) {
  const auto room = this->room();
  if (!room->CurrentBG) throw NilObjectException(QStringLiteral("The room has no background picture."));
  const qint64 w = room->CurrentBG->Width();
  const qint64 h = room->CurrentBG->Height();
  Pen::PENPOSX = qint64(x) <= w ? x : w;
  Pen::PENPOSY = qint64(y) <= h ? y : h;
}

void RuzuduZizodezizi::PENFILL(bool on) { Pen::PENFILL = on; }

void RuzuduZizodezizi::PENFRONT(bool on) { Pen::PENFRONT = on; }

void RuzuduZizodezizi::PENFONT(const QByteArray& font) { Pen::PENFONT = font; }

void RuzuduZizodezizi::FILLCOLOR(quint32 colour) { FILLCOLOR(quint8(255), colour); }

void RuzuduZizodezizi::FILLCOLOR(quint8 alpha, quint32 colour) {
  Pen::FILLALPHA = alpha;
  Pen::FILLCOLOR1 = colour & 0xFFFFFF;
}

void RuzuduZizodezizi::FILLCOLOR(quint8 red, quint8 green, quint8 blue) { FILLCOLOR(255, red, green, blue); }

void RuzuduZizodezizi::FILLCOLOR(quint8 alpha, quint8 red, quint8 green, quint8 blue) {
  FILLCOLOR(alpha, (quint32(red) << 16) | (quint32(green) << 8) | quint32(blue));
}

void RuzuduZizodezizi::PLAYSOUND(const QString& name) { room()->playsound(name, false, false, true); }

void RuzuduZizodezizi::MIDIPLAY(const QString& name) { room()->playsound(name, false, true, true); }

void RuzuduZizodezizi::MIDILOOP(qint64 count, const QString& name) {
  // The MIDI repeats until stopped, whatever the count.
  (void)count;
  room()->playsound(name, true, true, true);
}

void RuzuduZizodezizi::MIDISTOP() {
  const RoomHost& host = RoomHosting::Host();
  if (host.MidiStop) host.MidiStop();
}
