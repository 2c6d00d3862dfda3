// One chat line becomes a balloon: its text normalised, its size measured,
// its place beside the speaker or at a point kept inside the room and clear
// of other balloons, its colour and tail; then it is offered for display.
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "graphics/GdiPlusGraphics.h"
#include "room/Bubbles.h"
#include "room/GdiSurface.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr std::size_t kMaxBalloons = 201;
constexpr qint64 kMaxLines = 4;
constexpr qint64 kMaxLifeMs = 17000;
constexpr qint64 kMinLifeBaseMs = 1239;
constexpr qint64 kMinLifePerSpeed = 17;
constexpr float kWrapWidth = 120.0F;
constexpr quint32 kGroupColour = 0xD8C8F0;
constexpr quint32 kNoSpeakerColour = 0xFFFFFF;
const QString kGroupPrefix = QStringLiteral("[Group PM] ");

QString balloonText(QString text, bool whisper) {
  if (whisper && text.startsWith(kGroupPrefix)) text.remove(0, kGroupPrefix.size());
  text = StringUtils::ChatBreakToSpace(text);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  QStringList lines = text.split(u'\n');
  if (lines.size() > kMaxLines) lines.erase(lines.begin() + kMaxLines, lines.end());
  text = lines.join(u' ');
  for (const char16_t space : {u'\u00A0', u'\u2002', u'\u2003', u'\u2009', u'\u202F'}) text.replace(space, u' ');
  text.remove(QChar(0x00AD));
  text.remove(QChar(0x200B));
  return text;
}

// The life counts characters (code points) of the line as it came, but not
// the group prefix, which the balloon does not show.
int lifeMs(const QString& text, bool whisper) {
  const QString counted = whisper && text.startsWith(kGroupPrefix) ? text.mid(kGroupPrefix.size()) : text;
  const qint64 speed = Pref::speechBubbleSpeed;
  const qint64 length = qint64(counted.toUcs4().size());
  return int(std::clamp(length * speed, std::min(kMinLifeBaseMs + kMinLifePerSpeed * speed, kMaxLifeMs), kMaxLifeMs));
}

quint32 faceColour(quint8 facecolor) {
  // The server may send a face colour above the table; such a speaker gets
  // the first colour.
  return Globals::bubblecolors[facecolor < Globals::bubblecolors.size() ? facecolor : 0].rgb() & 0xFFFFFFu;
}

}  // namespace

void TheRoom::BUBBLEcreate(bool whisper, const QString& text, const std::shared_ptr<UserInfo>& speaker, qint64 x,
                           qint64 y, qint64 type, qint64 kind) {
  if (speaker)
    Globals::DebugLogCat(
        Globals::DebugCat::USR,
        (whisper ? QStringLiteral("whisper") : QStringLiteral("chat")) + QStringLiteral(" from ") + speaker->name,
        QColor(0x00FF00));
  const auto b = std::make_shared<Bubbles>();
  bubble.push_back(b);
  if (bubble.size() > kMaxBalloons) {
    const std::shared_ptr<Bubbles> oldest = bubble.front();
    oldest->BUBBLEdrawPrep();
    oldest->StopLife();
    oldest->owner.reset();
    bubble.erase(bubble.begin());
  }
  b->parentroom = weak_from_this();
  b->type = type;
  b->whisper = whisper;
  b->kind = kind;
  b->chatstr = balloonText(text, whisper);
  b->owner = speaker;
  b->setLife(lifeMs(text, whisper));

  // A surface of its own: the shared measuring surface keeps its settings
  // for the other callers.
  GdiSurface measuring(1, 1);
  measuring.Graphics().SetInterpolationMode(GdiPlus::InterpolationMode::HighQualityBicubic);
  measuring.TextSize = float(Pref::speechfontsize);
  measuring.TextFont = Pref::speechfontmenu;
  measuring.bold = Pref::bubbleboldtext;
  measuring.italic = whisper;
  measuring.center = Pref::bubblecentertext;
  measuring.Underline = false;
  measuring.Strikeout = false;
  measuring.wrap = true;
  const auto [measuredW, measuredH] = measuring.StringSize(b->chatstr, kWrapWidth, float(RoomHeight()));
  b->GDIwidth = measuredW;
  b->GDIheight = measuredH;
  qint64 tw = qint64(measuredW - 2);
  qint64 th = qint64(measuredH - 4);
  const bool shout = (type & Bubbles::kSpiky) != 0;
  const bool sticky = (type & Bubbles::kSticky) != 0;
  if (!shout) {
    tw = std::max<qint64>(tw, 6);
    th -= 5;
  }

  const qint64 W = RoomWidth();
  const qint64 H = RoomHeight();
  qint64 ax = x;
  qint64 ay = y;
  if (speaker && (type & Bubbles::kPlaced) == 0) {
    ax = speaker->x;
    ay = speaker->y;
  }
  if (ax < -22) ax = -22;
  if (ay < 0) ay = 0;
  if (ax > W + 22) ax = W + 22;
  if (ay > H) ay = H;
  if (type & Bubbles::kThought) {
    ax -= 6;
    ay -= 16;
  }
  b->originx = ax;
  b->originy = ay;

  if (shout) {
    b->width = tw + 51;
    b->height = th + 45;
    b->x = sticky ? b->Xbounds(ax - 10, tw + 22) : ax + 18;
    b->y = b->Ybounds(ay - 10, th - 10);
  } else {
    b->width = tw + 18;
    b->height = th + 22;
    b->x = sticky ? b->Xbounds(ax, tw + 22) : ax + 35;
    b->y = b->Ybounds(ay, th - 10);
  }

  for (std::size_t k = bubble.size(); k-- > 0;) {
    if (k >= bubble.size()) continue;
    const std::shared_ptr<Bubbles> other = bubble[k];
    if (other == b) continue;
    if (other->image && (other->type & Bubbles::kSticky) == 0 &&
        Globals::CheckRegion(other->x, other->y, other->width, other->height - 3, b->x, b->y, b->width, b->height - 3))
      b->left = true;
    if (other->owner == b->owner && (other->type & Bubbles::kSticky)) {
      if (other->image) paintrect(other->x, other->y, other->width, other->height, false);
      other->StopLife();
      other->owner.reset();
      bubble.erase(bubble.begin() + std::ptrdiff_t(k));
    }
  }

  if (W < b->x + b->width - 5)
    b->left = true;
  else if (b->x - b->width - 65 < 0)
    b->left = false;
  if (b->left && !sticky) b->x -= b->width + (shout ? 36 : 70);

  if (!speaker)
    b->bcolor = kNoSpeakerColour;
  else if (whisper && speaker->userid == currentUserId && whisperIds.size() >= 2)
    b->bcolor = kGroupColour;
  else if (whisper && text.startsWith(kGroupPrefix))
    b->bcolor = kGroupColour;
  else if (Pref::customcolor)
    b->bcolor = Pref::thecustomcolor.rgb() & 0xFFFFFFu;
  else
    b->bcolor = faceColour(speaker->facecolor);

  if ((type & (Bubbles::kSticky | Bubbles::kThought | Bubbles::kSpiky)) == 0) {
    const qint64 ex = b->left ? b->x + b->width - 5 : b->x + 5;
    b->tailPoly = {
        ex, b->originy + 8, ex, b->originy + 16, b->left ? b->originx - 17 : b->originx + 17, b->originy + 5};
  }

  b->BUBBLEdrawOK();
  StartPaintFlushTimer();
}
