#pragma once
// Shared state of the program: values that several parts hand to one
// another. Each exists once, is touched only on the main thread and is never
// saved. Window-related members live in ui/GlobalsUi.h.
#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

class QLockFile;
class sendinfo;

namespace Globals {

// Times are microseconds on Clock::Microseconds().

inline bool appIsQuitting = false;  // never reset once the quit began
inline bool bgMouseDownReceived = false;
// The colours of the 16 user colour numbers; filled by FillBubbleColors().
inline std::array<QColor, 16> bubblecolors{};
inline QByteArray dragpropData;  // the prop being dragged, empty when none
// The room canvas ignores mouse-downs before this time.
inline double suppressBgClickUntil = 0;

// Rate limits of spot mouse events and drag actions (0.1 s each).
inline qint64 lastSpotMoveX = 0;
inline qint64 lastSpotMoveY = 0;
inline qint64 lastSpotMoveDoorID = -1;  // so the first event over any spot passes
inline double lastSpotMoveTime = 0;
inline qint64 lastSpotDragX = 0;
inline qint64 lastSpotDragY = 0;
inline double lastSpotDragTime = 0;
inline double lastDragSetposTime = 0;
inline double lastAuthorKeyMoveTime = 0;

inline double LastResolverChildUs = 0;  // 0 means never

// Search keys received at run time.
inline QString giphyApiKeyRuntime;
inline QString pixabayApiKeyRuntime;

inline QString MyLineEnd;  // set to "\n" by the start-up

// Notices waiting for the next line a room writes to its log.
inline QString pendingAutoCleanMsg;
inline QString pendingBagBackupMsg;

// An unhandled error that the bug report dialog takes (and empties) when it opens.
inline QString pendingCrashSummary;
inline QString pendingCrashStack;
inline QString pendingCrashException;

// The single-instance channel (a child of the application) and lock (the
// named mutex), made by the opening sequence in the running copy and let go
// by the quit sequence.
inline QPointer<sendinfo> ipcSocket1;
inline std::shared_ptr<QLockFile> m;

// Element i becomes the colour of hue i/16, saturation 0.5, brightness 1.0.
void FillBubbleColors();

// True when rectangles A and B (left, top, width, height) overlap; touching
// along an edge is no overlap.
[[nodiscard]] bool CheckRegion(qint64 xa, qint64 ya, qint64 wa, qint64 ha, qint64 xb, qint64 yb, qint64 wb, qint64 hb);

}  // namespace Globals
