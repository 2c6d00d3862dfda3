// How a tab looks: building its pictures and painting it with its icon or
// unread badge.
#include "common/AppInfo.h"
#include "graphics/ProjectPictures.h"
#include "ui/tabbar/CustomTab.h"
#include "ui/tabbar/CustomTabGlobals.h"
#include "ui/theme/Theme.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kMinimumWidth = 80;
// Height of a tab built without artwork that had no picture before.
constexpr int kPlainHeight = 22;
// Diameter of the unread badge.
constexpr int kBadge = 16;
// The dimming layer covers at (255 − 0x88) / 255, about 46.7 %.
const QColor kOverlayMask(0x88, 0x88, 0x88);
const QColor kLightDimming(0x88, 0x88, 0x88);
const QColor kBadgeChat(0x2B, 0x91, 0xC8);
const QColor kBadgeWhisper(0xC2, 0x55, 0xB1);
constexpr qint64 kWhisperStatus = 6;
// Badge labels: measured by their ink, a column counting as ink when a pixel
// of it is redder than this; never drawn smaller than kSmallestLabel points.
constexpr int kInkThreshold = 96;
constexpr int kSmallestLabel = 8;

const QString& systemFont() {
  static const QString name = QStringLiteral("System");
  return name;
}

}  // namespace

void CustomTab::buildTab(qint64 requestedWidth, bool force) {
  qint64 w = optimumSize();
  if (requestedWidth > 0) w = std::max(kMinimumWidth, std::min(requestedWidth, w));
  if (mTabPicture && mTabPicture->width() == w && !force) return;
  buildPictures(w);
}

void CustomTab::buildPictures(qint64 w) {
  const Picture background = ProjectPictures::tabBackground();
  const Picture leftMask = ProjectPictures::leftTabMask();
  const Picture rightMask = ProjectPictures::rightTabMask();
  const bool artwork = background && leftMask && rightMask;
  const int h = artwork ? background->height() : (mTabPicture ? mTabPicture->height() : kPlainHeight);
  mTabPicture.reset();
  mHitOverlay.reset();
  mTabData.reset();

  auto tabPicture = std::make_unique<MaskedPicture>(int(w), h);
  if (artwork) {
    const Picture left = mFacing == 0 ? leftMask : ProjectPictures::leftTabMaskS();
    const Picture right = mFacing == 0 ? rightMask : ProjectPictures::rightTabMaskS();
    QPainter m(&tabPicture->mask());
    if (left) left->drawAt(m, QPointF(0, 0));
    if (right) right->drawAt(m, QPointF(double(w - right->width()), 0));
  }

  auto overlay = std::make_unique<MaskedPicture>(int(w), h);
  overlay->mask().fill(kOverlayMask);
  overlay->pixels().fill(Qt::black);

  auto face = std::make_unique<MaskedPicture>(int(w), h);
  const qint64 left = CustomTabGlobals::OutlineWidth(ProjectPictures::leftTabOutline());
  const qint64 right = CustomTabGlobals::OutlineWidth(ProjectPictures::rightTabOutline());
  const qint64 iconRoom = mIconPic ? kIconBox : 0;
  const qint64 captionStart = mIconPic ? left + mIconPic->width() + 3 : left + 3;

  qint64 closeRoom = 0;
  if (mCloseBoxButton) {
    const Picture data = ProjectPictures::closeBoxData();
    const qint64 cw = data ? data->width() : kCloseBoxFallback;
    const qint64 ch = data ? data->height() : kCloseBoxFallback;
    mCloseBoxButton->x = w - right - cw;
    mCloseBoxButton->y = qint64(std::floor((h - ch) / 2.0 + 1));
    closeRoom = cw;
  }

  {
    QPainter g(&face->pixels());
    g.fillRect(QRect(0, 0, int(w), h), Theme::GetColor(QStringLiteral("bg_panel")));
    g.fillRect(QRect(0, h - 2, int(w), 2), Theme::GetColor(QStringLiteral("accent")));
    const QFont font = CustomTabGlobals::TextFont(systemFont(), 0);
    g.setFont(font);
    g.setPen(Theme::GetColor(QStringLiteral("text_primary")));
    const QFontMetricsF metrics(font, &face->pixels());
    const qint64 room = w - (iconRoom + left + 7 + closeRoom + right);
    const QString shown = metrics.elidedText(mCaptionStr, Qt::ElideRight, double(std::max<qint64>(room, 0)));
    const double baseline = (h + metrics.ascent()) / 2.0 - 2;
    g.drawText(QPointF(double(captionStart), baseline), shown);
  }

  mTabPicture = std::move(tabPicture);
  mHitOverlay = std::move(overlay);
  mOverlayColour = QColor(Qt::black);
  mTabData = std::move(face);
}

void CustomTab::fillOverlay(const QColor& colour) {
  mHitOverlay->pixels().fill(colour);
  mOverlayColour = colour;
}

void CustomTab::paint(QPainter& g, bool front) {
  if (!visible || !mTabPicture || !mTabData || !mHitOverlay) return;
  {
    QPainter t(&mTabPicture->pixels());
    // The face wipes what the last paint drew; the shape mask stays.
    mTabData->drawAt(t, QPointF(0, 0));
    if (mMouseHit && !front) {
      mHitOverlay->drawAt(t, QPointF(0, 0));
    } else if (!front) {
      fillOverlay(Theme::IsDark ? QColor(Qt::black) : kLightDimming);
      mHitOverlay->drawAt(t, QPointF(0, 0));
    }
    if (enabled) {
      // Black again, so the pressed look is a black layer in every theme.
      if (mOverlayColour != QColor(Qt::black)) fillOverlay(QColor(Qt::black));
    } else {
      fillOverlay(QColor(Qt::white));
      mHitOverlay->drawAt(t, QPointF(0, 0));
    }
    if (mIconPic) {
      const qint64 left = CustomTabGlobals::OutlineWidth(ProjectPictures::leftTabOutline());
      if (pendingShown < 1)
        mIconPic->drawAt(t, QPointF(double(left), (mTabData->height() - mIconPic->height()) / 2.0 + 1));
      else
        paintBadge(t, left);
    }
  }
  mTabPicture->drawAt(g, QPointF(double(x()), double(y())));
  if (mCloseBoxButton) mCloseBoxButton->paint(g, x(), y());
}

void CustomTab::paintBadge(QPainter& t, qint64 left) {
  EnsureBadgeArt();
  const bool whisper = wtfstatus == kWhisperStatus;
  const Picture art = whisper ? badgeWhisperPic : badgeChatPic;
  const qint64 top = qint64(std::floor((mTabData->height() - kBadge) / 2.0 + 1));
  t.save();
  if (art) {
    art->drawAt(t, QPointF(double(left), double(top)));
  } else {
    t.setRenderHint(QPainter::Antialiasing);
    t.setPen(Qt::NoPen);
    t.setBrush(whisper ? kBadgeWhisper : kBadgeChat);
    t.drawEllipse(QRectF(double(left), double(top), kBadge, kBadge));
  }
  const bool many = pendingShown >= 10;
  const QString label = many ? QStringLiteral("9+") : QString::number(pendingShown);
  QFont font = CustomTabGlobals::TextFont(systemFont(), many ? 10 : 11);
  font.setBold(true);
  t.setFont(font);
  const qint64 offset = BadgeTextX(t, label, kBadge);
  const QFontMetricsF metrics(t.font(), t.device());
  t.setPen(Qt::white);
  t.drawText(QPointF(double(left + offset), std::floor(top + (kBadge + metrics.ascent()) / 2.0 - 1)), label);
  t.restore();
}

void CustomTab::EnsureBadgeArt() {
  if (badgeArtTried) return;
  if (AppInfo::ResourceFiles().isEmpty()) return;
  badgeArtTried = true;
  badgeChatPic = CustomTabGlobals::ResourcePicture(QStringLiteral("tab-badge-chat.png"));
  badgeWhisperPic = CustomTabGlobals::ResourcePicture(QStringLiteral("tab-badge-whisper.png"));
}

qint64 CustomTab::BadgeTextX(QPainter& g, const QString& label, qint64 boxWidth) {
  if (!badgeFitX) {
    badgeFitX.emplace();
    badgeFitSize.emplace();
  }
  QFont font = g.font();
  if (badgeFitX->contains(label)) {
    font.setPointSizeF(double(badgeFitSize->value(label)));
    g.setFont(font);
    return badgeFitX->value(label);
  }
  const int start = int(font.pointSizeF());
  int s = start;
  int first = -1;
  int last = -1;
  for (;;) {
    font.setPointSizeF(s);
    g.setFont(font);
    const QFontMetricsF metrics(font, g.device());
    const double sw = metrics.horizontalAdvance(label);
    MaskedPicture scratch(int(sw + 16), 2 * s + 8);
    scratch.pixels().fill(Qt::black);
    {
      QPainter p(&scratch.pixels());
      p.setFont(font);
      p.setPen(Qt::white);
      p.drawText(QPointF(8, 2 * s + 4), label);
    }
    first = -1;
    last = -1;
    const QImage& ink = scratch.pixels();
    for (int col = 0; col < ink.width(); ++col) {
      for (int row = 0; row < ink.height(); ++row) {
        if (qRed(ink.pixel(col, row)) > kInkThreshold) {
          if (first < 0) first = col;
          last = col;
          break;
        }
      }
    }
    if (first < 0) break;
    if (last - first + 1 <= boxWidth - 2 || s <= kSmallestLabel) break;
    --s;
  }
  qint64 offset = 0;
  qint64 kept = 0;
  if (first < 0) {
    font.setPointSizeF(start);
    g.setFont(font);
    const QFontMetricsF metrics(font, g.device());
    offset = qint64((boxWidth - metrics.horizontalAdvance(label)) / 2);
    kept = start;
  } else {
    offset = qint64(boxWidth / 2.0 - ((first + last) / 2.0 - 8));
    kept = s;
  }
  badgeFitX->insert(label, offset);
  badgeFitSize->insert(label, kept);
  return offset;
}
