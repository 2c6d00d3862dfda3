#pragma once
// One tab of the tab strip (CustomTabPanelTabs): caption, optional icon and
// close box, place in the strip, enabled and visible flags, and the status
// and unread counters the main window keeps for the connection the tab
// shows. The tab works out its own best width, answers hit tests and takes
// the pointer events the strip forwards to it, all in strip coordinates.
//
// The tab's look lives in three pictures of the tab's size, rebuilt when its
// caption, icon, close box, width or theme changes: the composed tab (whose
// mask is the tab's shape), its face (panel colour, accent line and caption)
// and a dimming layer. A paint only copies them and draws the icon or the
// unread badge and the close box.
#include "ui/tabbar/LittleMiscButton.h"

#include <QHash>
#include <QPainter>
#include <QString>

#include <memory>
#include <optional>

class CustomTab final {
 public:
  using Picture = std::shared_ptr<const MaskedPicture>;

  CustomTab(const QString& caption, bool closeBox, qint64 facing);
  // With closeBox true the tab gets a close box, unless its image is missing.
  CustomTab(const QString& caption, Picture icon, bool closeBox, qint64 facing);
  CustomTab(const CustomTab&) = delete;
  CustomTab& operator=(const CustomTab&) = delete;
  ~CustomTab();

  // Rebuilds the pictures in the current theme's colours, at the same width.
  void ApplyTheme();
  // The press now in progress began on the close box. Read it before
  // mouseUp, which clears it.
  [[nodiscard]] bool isClosing() const { return mClosing; }
  // Whether the press belongs to this tab (on its body, or on its close box).
  bool mouseDown(qint64 px, qint64 py);
  // Whether the tab must be repainted.
  bool mouseDrag(qint64 px, qint64 py);
  // Whether the close box's hover look changed.
  bool mouseMove(qint64 px, qint64 py);
  // Whether the press was completed: over the close box when it began there
  // (as last seen by a move or drag), else over the tab.
  bool mouseUp(qint64 px, qint64 py);
  // Draws the tab at its place; `front` is set for the selected tab only,
  // which is never dimmed.
  void paint(QPainter& g, bool front);

  [[nodiscard]] QString caption() const { return mCaptionStr; }
  // A text that differs only in letter case leaves the tab as it is.
  void setCaption(const QString& text);
  [[nodiscard]] bool closeBox() const { return mCloseBoxButton != nullptr; }
  void setCloseBox(bool on);
  [[nodiscard]] Picture icon() const { return mIconPic; }
  void setIcon(Picture icon);
  [[nodiscard]] qint64 index() const { return mTabIndex; }
  void setIndex(qint64 index) { mTabIndex = index; }
  [[nodiscard]] qint64 x() const { return mLocX; }
  void setX(qint64 x) { mLocX = x; }
  [[nodiscard]] qint64 y() const { return mLocY; }
  void setY(qint64 y) { mLocY = y; }
  [[nodiscard]] qint64 width() const;
  // A positive width gives the larger of 80 and the smaller of the value and
  // the best width; zero or less gives the best width.
  void setWidth(qint64 width);
  [[nodiscard]] qint64 height() const;
  // Taken as a requested width, the only size the tab builder takes; only
  // vertical strips write it.
  void setHeight(qint64 height);
  [[nodiscard]] qint64 facing() const { return mFacing; }

  // The close box (placed relative to the tab), or nullptr.
  [[nodiscard]] const LittleMiscButton* closeBoxButton() const { return mCloseBoxButton.get(); }
  // The composed tab picture as last built and painted.
  [[nodiscard]] const MaskedPicture* tabPicture() const { return mTabPicture.get(); }

  bool enabled = true;
  qint64 pendingCount = 0;
  // The count the badge shows; the main window copies pendingCount into it.
  qint64 pendingShown = 0;
  bool visible = true;
  // The status last applied by the main window; 6 draws the whisper badge.
  qint64 wtfstatus = 0;

 private:
  friend struct CustomTabTestAccess;

  // Room an icon takes (a larger icon is shrunk to it), and the size counted
  // for a close box whose image is missing.
  static constexpr int kIconBox = 16;
  static constexpr qint64 kCloseBoxFallback = 16;

  [[nodiscard]] bool hit(qint64 px, qint64 py) const;
  [[nodiscard]] qint64 optimumSize();
  [[nodiscard]] Picture backPattern() const;
  void makeCloseBox();
  // Builds the pictures at the requested width (0 for none) when the width
  // changes or when forced, and places the close box.
  void buildTab(qint64 requestedWidth, bool force);
  // Makes the three pictures anew at that width and places the close box.
  void buildPictures(qint64 w);
  void fillOverlay(const QColor& colour);
  void paintBadge(QPainter& g, qint64 left);

  // The badge images, loaded once per run when the resource folder is known.
  static void EnsureBadgeArt();
  // Offset that centres the label's ink in a box of the given width; leaves
  // `g` at the text size at which the label fits. Each label is measured once
  // per run.
  static qint64 BadgeTextX(QPainter& g, const QString& label, qint64 boxWidth);

  QString mCaptionStr;
  std::unique_ptr<LittleMiscButton> mCloseBoxButton;
  bool mClosing = false;
  qint64 mFacing = 0;
  std::unique_ptr<MaskedPicture> mHitOverlay;
  QColor mOverlayColour;
  Picture mIconPic;
  qint64 mLocX = 0;
  qint64 mLocY = 0;
  bool mMouseHit = false;
  std::unique_ptr<MaskedPicture> mTabData;
  qint64 mTabIndex = 0;
  std::unique_ptr<MaskedPicture> mTabPicture;

  static inline Picture badgeChatPic;
  static inline Picture badgeWhisperPic;
  static inline bool badgeArtTried = false;
  static inline std::optional<QHash<QString, qint64>> badgeFitX;
  static inline std::optional<QHash<QString, qint64>> badgeFitSize;
};
