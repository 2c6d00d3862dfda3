#pragma once
// The paint benchmark ("~paintbench on"): frames, their dirty rectangles and
// repaint requests counted while it is on; the main window's idle timer
// reports them.
#include <QtGlobal>

namespace Globals {

inline bool mPaintBenchActive = false;
inline qint64 mPaintBenchPaintRoomCount = 0;
inline qint64 mPaintBenchRectsCumul = 0;
inline qint64 mPaintBenchPaintRectCount = 0;

}  // namespace Globals
