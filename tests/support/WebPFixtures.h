#pragma once
// WebP files made in memory: a still picture through Qt's WebP writer, and
// an animation assembled from such pictures as frames.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <vector>

namespace WebPFixtures {

inline void appendLe(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

inline QByteArray chunk(const char* name, const QByteArray& data) {
  QByteArray out(name, 4);
  appendLe(out, quint32(data.size()), 4);
  out += data;
  if (data.size() & 1) out.append('\0');
  return out;
}

inline QByteArray riff(const QByteArray& chunks) {
  QByteArray out("RIFF");
  appendLe(out, quint32(chunks.size() + 4), 4);
  return out + "WEBP" + chunks;
}

// A lossless still WebP of the picture; empty when no WebP writer is
// installed.
inline QByteArray still(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "webp");
  writer.setQuality(100);
  if (!writer.write(picture)) return {};
  return bytes;
}

// The chunks after "WEBP" of a still WebP file.
inline QByteArray imageChunks(const QByteArray& stillFile) { return stillFile.mid(12); }

// An animated WebP of `frames` copies of the frame on a canvas of the given
// size (which may be larger than the frame, or absurd, to test limits).
inline QByteArray animated(const QImage& frame, quint32 canvasWidth, quint32 canvasHeight, int frames = 2) {
  const QByteArray frameChunks = imageChunks(still(frame));
  QByteArray vp8x;
  appendLe(vp8x, 0x02 | 0x10, 1);  // animation, alpha
  appendLe(vp8x, 0, 3);
  appendLe(vp8x, canvasWidth - 1, 3);
  appendLe(vp8x, canvasHeight - 1, 3);
  QByteArray anim;
  appendLe(anim, 0, 4);  // background colour
  appendLe(anim, 0, 2);  // loop forever
  QByteArray body = chunk("VP8X", vp8x) + chunk("ANIM", anim);
  for (int i = 0; i < frames; ++i) {
    QByteArray anmf;
    appendLe(anmf, 0, 3);  // x / 2
    appendLe(anmf, 0, 3);  // y / 2
    appendLe(anmf, quint32(frame.width() - 1), 3);
    appendLe(anmf, quint32(frame.height() - 1), 3);
    appendLe(anmf, 100, 3);  // duration in ms
    appendLe(anmf, 0, 1);
    body += chunk("ANMF", anmf + frameChunks);
  }
  return riff(body);
}

}  // namespace WebPFixtures

namespace WebPFixtures {

// An animated WebP whose frames are the pictures (all of one size), each
// shown for `delayMs`.
inline QByteArray animatedOf(const std::vector<QImage>& frames, quint32 delayMs) {
  if (frames.empty()) return {};
  const QImage& first = frames.front();
  QByteArray vp8x;
  appendLe(vp8x, 0x02 | 0x10, 1);
  appendLe(vp8x, 0, 3);
  appendLe(vp8x, quint32(first.width() - 1), 3);
  appendLe(vp8x, quint32(first.height() - 1), 3);
  QByteArray anim;
  appendLe(anim, 0, 4);
  appendLe(anim, 0, 2);
  QByteArray body = chunk("VP8X", vp8x) + chunk("ANIM", anim);
  for (const QImage& frame : frames) {
    QByteArray anmf;
    appendLe(anmf, 0, 3);
    appendLe(anmf, 0, 3);
    appendLe(anmf, quint32(frame.width() - 1), 3);
    appendLe(anmf, quint32(frame.height() - 1), 3);
    appendLe(anmf, delayMs, 3);
    appendLe(anmf, 0x02, 1);  // no blending: each frame replaces the canvas
    body += chunk("ANMF", anmf + imageChunks(still(frame)));
  }
  return riff(body);
}

}  // namespace WebPFixtures
