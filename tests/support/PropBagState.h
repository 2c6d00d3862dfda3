#pragma once
// Puts the process-wide prop bag state back to "no bag open", and writes
// small bag files for tests.
#include "props/PropM.h"
#include "props/bag/PropBagFiles.h"
#include "tests/support/WebPFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

inline void ClosePropBagForTest() {
  PropM::PropBagClose();
  PropM::PropBagStream.reset();
  PropM::PropBagIDStream.reset();
  PropM::PropBagMacroStream.reset();
  PropM::PropCatagories.clear();
  PropM::PBid.clear();
  PropM::PBcrc.clear();
  PropM::PBstart.clear();
  PropM::PBlen.clear();
  PropM::PBCachePropNames.clear();
  PropM::ResetBagLookups();
  PropM::TheBag.clear();
  PropM::loadedBAGversion = 0;
  PropM::CurrentCatagoryIndex = 1;
  PropM::mEditingOldPropID = 0;
  PropM::BagCrashPoint = nullptr;
  PropM::BagRetryPause = nullptr;
  PropM::BagOpenRefused = nullptr;
  for (bool* flag :
       {&PropM::simulatePropBagWriteIOOnNext, &PropM::simulateFlushTimerIOOnNext, &PropM::simulatePropBagReadIOOnNext,
        &PropM::simulatePropBagCorruptPayloadOnNext, &PropM::simulateGetPropAsPNGIOOnNext})
    *flag = false;
}

// A prop bag file of records written in order, each record's index entry
// filled in; the file stays open as the bag's record file.
class TestBag {
 public:
  explicit TestBag(const QString& folder) : mPath(folder + QStringLiteral("/bag.dat")) {}
  ~TestBag() {
    ClosePropBagForTest();
    PropM::prop.clear();
  }
  TestBag(const TestBag&) = delete;
  TestBag& operator=(const TestBag&) = delete;

  // A record with its own picture format (flag 0x0800: a 2 x 2 WebP
  // payload, 0x0400: a PNG one) with size 44 x 44 and offsets -22, or a
  // classic one of 4898 bytes.
  void add(qint32 id, quint32 crc, qint16 flags, const QByteArray& name, qint16 speed = 50) {
    QByteArray record(4898, '\0');
    if (flags & 0x0C00) {
      QImage picture(2, 2, QImage::Format_ARGB32);
      picture.fill(Qt::green);
      QByteArray payload = WebPFixtures::still(picture);
      if (!(flags & 0x0800)) {
        payload.clear();
        QBuffer buffer(&payload);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
      }
      record.resize(4900);
      record += payload;
      qToBigEndian(qint32(payload.size()), record.data() + 4884);
    }
    record[0] = char(name.size());
    record.replace(1, name.size(), name);
    const auto put = [&](qsizetype at, qint16 v) { qToBigEndian(v, record.data() + at); };
    put(42, flags);
    put(4888, 44);
    put(4890, 44);
    put(4892, -22);
    put(4894, -22);
    put(4896, speed);
    if (flags & 0x0C00) put(4898, flags);  // the second head's flags
    PropM::PBid.push_back(id);
    PropM::PBcrc.push_back(crc);
    PropM::PBstart.push_back(mBytes.size());
    PropM::PBlen.push_back(quint32(record.size()));
    mBytes += record;
  }
  // A record as given, with its index entry.
  void addRecord(qint32 id, quint32 crc, const QByteArray& record) {
    PropM::PBid.push_back(id);
    PropM::PBcrc.push_back(crc);
    PropM::PBstart.push_back(mBytes.size());
    PropM::PBlen.push_back(quint32(record.size()));
    mBytes += record;
  }
  // An index entry whose record lies past the end of the file.
  void addUnreadable(qint32 id) {
    PropM::PBid.push_back(id);
    PropM::PBcrc.push_back(1);
    PropM::PBstart.push_back(1 << 20);
    PropM::PBlen.push_back(5000);
  }
  void open() {
    QFile out(mPath);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(mBytes);
    out.close();
    auto file = std::make_shared<QFile>(mPath);
    ASSERT_TRUE(file->open(QIODevice::ReadOnly));
    PropM::PropBagStream = file;
  }

 private:
  QString mPath;
  QByteArray mBytes;
};
