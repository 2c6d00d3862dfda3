// The web page shown in a spot: closing its view with the media stopped
// first, muting, opacity, and placing the view over the spot at the room's
// zoom and the screen's scale, or parking it out of sight.
#include "room/DoorInfo.h"

#include "common/BridgeCallTiming.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "media/WebView2.h"
#include "room/Main.h"
#include "room/TheRoom.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

const QColor kWebColour(0x00, 0xFF, 0x00);
const QColor kHiDpiColour(0x00, 0x88, 0xFF);

void logWeb(const QString& text, const QColor& colour = kWebColour) {
  Globals::DebugLogCat(Globals::DebugCat::WEB, text, colour);
}

// One pixel far outside the window: the view lives on, out of sight.
constexpr qint32 kParked[] = {-10000, -10000, -9999, -9999};

// Restores the main window's busy flag however the move ends.
class InterfaceBusy {
 public:
  InterfaceBusy() : mMain(Main::existing()) {
    if (mMain) mMain->interfaceBusy = true;
  }
  ~InterfaceBusy() {
    if (mMain) mMain->interfaceBusy = false;
  }
  InterfaceBusy(const InterfaceBusy&) = delete;
  InterfaceBusy& operator=(const InterfaceBusy&) = delete;

 private:
  Main* mMain;
};

const char* const kStopMedia =
    "document.querySelectorAll('video,audio').forEach(function(e){try{e.pause();e.src='';e.load();}catch(_){}});";

// Runs every 300 ms, 8 times, so that a player made after the call follows.
QString muteScript(bool mute) {
  const QString method = mute ? QStringLiteral("mute") : QStringLiteral("unMute");
  const QString muted = mute ? QStringLiteral("true") : QStringLiteral("false");
  return QStringLiteral(
             "(function(){var n=0;var iv=setInterval(function(){n++;try{if(typeof "
             "player!=='undefined'&&player&&player.") +
         method + QStringLiteral("){player.") + method +
         QStringLiteral(
             "();}}catch(e){}try{var m=document.querySelectorAll('video,audio');for(var "
             "i=0;i<m.length;i++){try{m[i].muted=") +
         muted + QStringLiteral(";}catch(_){}}}catch(e){}if(n>=8)clearInterval(iv);},300);})()");
}

}  // namespace

void DoorInfo::closeWebEmbed(bool recycle) {
  webEmbedDocLoaded = false;
  webBgPushed = false;
  webMediaEndedAt = 0.0;
  webMediaSuspended = false;
  if (!webViewerActive) return;
  logWeb(QStringLiteral("closeWebEmbed: destroying spot=") + QString::number(id) + QStringLiteral(" handle=") +
         QString::number(webViewHandle) + (recycle ? QStringLiteral(" (recycle)") : QString()));
  webViewerActive = false;
  if (webViewHandle < 0) return;
  if (!recycle) {
    // Stop the page's media before the view goes, so no sound outlives it.
    WebView2::WV2_ExecuteScriptView(webViewHandle, QString::fromLatin1(kStopMedia));
    WebView2::WV2_NavigateView(webViewHandle, QStringLiteral("about:blank"));
    WebView2::WV2_SetVisibleView(webViewHandle, 0);
    WebView2::WV2_SuspendView(webViewHandle);
  }
  Globals::WV2CallEnter(QStringLiteral("WV2_DestroyView"));
  try {
    WebView2::WV2_DestroyView(webViewHandle);
  } catch (...) {
    Globals::WV2CallLeave();
    throw;
  }
  Globals::WV2CallLeave();
  if (auto r = parentroom.lock()) {
    auto& handles = r->createdWebViewHandles;
    const auto it = std::find(handles.begin(), handles.end(), webViewHandle);
    if (it != handles.end()) handles.erase(it);
  }
  webViewHandle = -1;
}

void DoorInfo::applyWebMute(bool mute) {
  if (!webViewerActive || webViewHandle < 0) return;
  WebView2::WV2_ExecuteScriptView(webViewHandle, muteScript(mute));
  logWeb(QStringLiteral("applyWebMute spot=") + QString::number(id) + QStringLiteral(" mute=") +
         (mute ? QStringLiteral("1") : QStringLiteral("0")));
}

void DoorInfo::applyWebOpacity(qint64 percent) {
  percent = std::clamp<qint64>(percent, 0, 100);
  if (!webViewerActive || webViewHandle < 0) return;
  const QString pct = QString::number(percent);
  logWeb(QStringLiteral("applyWebOpacity enter spot=") + QString::number(id) + QStringLiteral(" pct=") + pct);
  if (percent < 100) {
    webViewTransparent = true;
    WebView2::WV2_SetTransparentView(webViewHandle, 1);
  } else {
    webViewTransparent = false;
  }
  WebView2::WV2_ExecuteScriptView(
      webViewHandle,
      QStringLiteral("(function(){var v=(") + pct +
          QStringLiteral("/100);function ap(){try{if(document.body){document.body.style.opacity=v;document.body.style."
                         "background='transparent';}document.documentElement.style.background='transparent';}catch(e){}"
                         "}ap();setTimeout(ap,250);setTimeout(ap,600);})()"));
  logWeb(QStringLiteral("applyWebOpacity spot=") + QString::number(id) + QStringLiteral(" pct=") + pct);
}

QString DoorInfo::BuildRoomBgDataURL() const { return {}; }

void DoorInfo::viewBounds(const TheRoom& r, const char* operation, qint32& left, qint32& top, qint32& right,
                          qint32& bottom) const {
  const double scale = r.winDpiScale();
  const double z = double(r.zoom);
  if (scale != 1.0)
    logWeb(QStringLiteral("[HiDPI] ") + QLatin1String(operation) + QStringLiteral(" zoom=") +
               QString::number(z, 'f', 1) + QStringLiteral(" dpiScale=") + QString::number(scale, 'f', 2),
           kHiDpiColour);
  // Right and bottom come from the rounded size, so a view keeps its width
  // wherever it lies.
  const auto rounded = [](double v) { return qint32(std::round(v)); };
  left = rounded(z * double(LeftEdge) * scale);
  top = rounded(z * double(TopEdge) * scale);
  right = left + rounded(z * double(RightEdge - LeftEdge) * scale);
  bottom = top + rounded(z * double(BottomEdge - TopEdge) * scale);
}

void DoorInfo::moveWebViewer() {
  if (!webViewerActive || webViewHandle < 0) return;
  const InterfaceBusy busy;
  const auto r = room();
  if (!r->isCurrentRoom()) {
    WebView2::WV2_SetBoundsView(webViewHandle, kParked[0], kParked[1], kParked[2], kParked[3]);
    return;
  }
  qint32 left = 0, top = 0, right = 0, bottom = 0;
  viewBounds(*r, "moveWebViewer", left, top, right, bottom);
  WebView2::WV2_SetBoundsView(webViewHandle, left, top, right, bottom);
}

void DoorInfo::setWebViewerLoc(bool visible) {
  if (webViewHandle < 0) return;
  if (visible) {
    qint32 left = 0, top = 0, right = 0, bottom = 0;
    viewBounds(*room(), "setWebViewerLoc", left, top, right, bottom);
    WebView2::WV2_SetBoundsView(webViewHandle, left, top, right, bottom);
    WebView2::WV2_SetVisibleView(webViewHandle, 1);
    WebView2::WV2_SetTransparentView(webViewHandle, webViewTransparent ? 1 : 0);
    return;
  }
  // Parked, not hidden: its page keeps running while another tab is shown.
  WebView2::WV2_SetBoundsView(webViewHandle, kParked[0], kParked[1], kParked[2], kParked[3]);
  WebView2::WV2_SetVisibleView(webViewHandle, 1);
}
