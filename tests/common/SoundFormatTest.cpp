#include "common/SoundFormat.h"

#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class SoundFormat : public TempHomeTest {
 protected:
  QString file(const char* name, const QByteArray& bytes) {
    const QString path = QDir(mHome->root()).filePath(QString::fromLatin1(name));
    EXPECT_TRUE(FileReadBack::write(path, bytes));
    return path;
  }
  static QByteArray padded(const QByteArray& head, qsizetype size = 64) {
    return head + QByteArray(size - head.size(), '\x01');
  }
};

TEST_F(SoundFormat, TellsKindsByContent) {
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* kind;
  };
  const Case cases[] = {
      {"tune.mid", padded("MThd\0\0\0\x06"), "MID"},
      {"ding.wav", padded(QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)), "WAV"},
      {"pic.webp", padded(QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16)), ""},
      {"movie.avi", padded(QByteArray("RIFF\x24\0\0\0AVI LIST", 16)), ""},
      {"tagged23.mp3", padded(QByteArray("ID3\x03\0\0", 6)), "MP3"},
      {"tagged24.mp3", padded(QByteArray("ID3\x04\0\0", 6)), "MP3"},
      {"frame.mp3", padded("\xFF\xFB\x90\x64"), "MP3"},
      {"mpeg2.mp3", padded("\xFF\xE3\x18\xC4"), "MP3"},
      {"almostsync", padded("\xFF\xD8\xFF\xE0"), ""},  // a JPEG
      {"text.wav", padded("hello, not a sound"), ""},
      {"eleven.mid", QByteArray("MThd\0\0\0\x06\0\0\0", 11), "MID"},
      {"ten.mid", QByteArray("MThd\0\0\0\x06\0\0", 10), ""},
      {"short.wav", QByteArray("RIFF\0\0\0\0WAV", 11), ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Globals::whatFormat(file(c.name, c.bytes)), QLatin1StringView(c.kind)) << c.name;
  }
}

TEST_F(SoundFormat, NoFileGivesNothing) {
  EXPECT_EQ(Globals::whatFormat(QString()), QString());
  EXPECT_EQ(Globals::whatFormat(QDir(mHome->root()).filePath(u"missing.wav"_s)), QString());
  EXPECT_EQ(Globals::whatFormat(mHome->root()), QString());  // a folder
}

}  // namespace
