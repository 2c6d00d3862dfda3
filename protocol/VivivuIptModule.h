#pragma once
// The script pen: one set of values for the whole program, shared by every
// room and script, set at start and never reset. The pen commands write
// them; the drawing commands and the paint sends read them, so the values
// sit with the sends, below the interpreter. Colours are 0xRRGGBB.
#include <QByteArray>

#include <cstdint>

namespace VivivuIptModule {

inline std::uint32_t PENCOLOR = 0;    // lines, oval outlines and text
inline std::uint8_t PENALPHA = 255;   // opacity of PENCOLOR
inline std::int64_t PENSIZE = 1;      // pen width in room pixels
inline bool PENFILL = false;          // fill flag of line strokes
inline std::uint32_t FILLCOLOR1 = 0;  // fill colour
inline std::uint8_t FILLALPHA = 255;  // opacity of FILLCOLOR1
inline bool PENFRONT = false;         // true: paint above the users
inline QByteArray PENFONT;            // font name of text strokes (script bytes)
inline bool PENBOLD = false;
inline bool PENITALIC = false;
inline bool PENUNDERLINE = false;
inline std::int64_t PENPOSX = 0;  // start of the next LINETO
inline std::int64_t PENPOSY = 0;

}  // namespace VivivuIptModule
