#pragma once
// The packet log: one entry per Vivivu message sent or received while a
// connection's packet logging is on. The protocol code only describes the
// entries; where they are shown is up to whoever installs the sink (the
// diagnostics window), so this module needs no widgets.
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace PacketLog {

// Colour of the entries of sent messages (RGB).
inline constexpr quint32 kSentColour = 0x00AA00;

struct Entry {
  // The code's bytes as characters without zero bytes, then the body length
  // and the reference number: "talk[3][5]".
  QString label;
  // A line break, then the body bytes as \xHH each ("\x" alone for no
  // body), or "(withheld)" in place of the bytes of a secret body.
  QString text;
};

// Messages whose bodies carry secrets (the logon's identity words, the
// operator password, saved credentials; the rows of the message table marked
// secret): their bodies never reach the log.
[[nodiscard]] bool IsSecret(quint32 code);

// The entry for one whole message; the header's integers are read in the
// given byte order. Header fields the bytes do not reach count as 0.
[[nodiscard]] Entry Describe(QByteArrayView message, bool littleEndian, bool withholdBody);

// Receives every entry added; none is installed at first.
using Sink = std::function<void(const QString& label, quint32 colour, const QString& text)>;
// Replaces the sink; an empty one drops entries.
void SetSink(Sink sink);
// Hands the entry to the sink, if there is one.
void Add(const QString& label, quint32 colour, const QString& text);

}  // namespace PacketLog
