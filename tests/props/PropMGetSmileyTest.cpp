// The smiley pictures the windows draw: from the prop cache as a copy, from
// the bag's record, or the placeholder, with a logged fall-back when the
// bag cannot be read.
#include "common/CrashRing.h"
#include "common/PrefSmileys.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "tests/support/PropBagState.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// face 5 in colour 9: smiley 122.
constexpr qint64 kId = 5 + 13 * 9 - 2147483648LL;
constexpr quint32 kChecksum = 123;

QByteArray SmileyRecord(const QByteArray& data) { return Pref::SmileyRecordHeader() + data; }

// 7744 bytes of one opaque colour in the 32-bit encoding.
QByteArray Solid32(quint8 r, quint8 g, quint8 b) {
  QByteArray data;
  for (int i = 0; i < 44 * 44; ++i) {
    data.append(char(r));
    data.append(char(g));
    data.append(char(b));
    data.append(char(255));
  }
  return data;
}

class GetSmileyTest : public TempHomeTest {
 protected:
  GetSmileyTest() : mBag(mHome->root()) {
    Globals::CrashRingReset();
    PropM::simulateGetSmileyIOOnNext = false;
  }
  ~GetSmileyTest() override { PropM::simulateGetSmileyIOOnNext = false; }
  [[nodiscard]] static bool Logged(const QString& text) {
    for (const QString& line : Globals::CrashRingEntries())
      if (line.contains(text)) return true;
    return false;
  }

  TestBag mBag;
};

TEST_F(GetSmileyTest, TheCachedPictureIsHandedOutAsAFreshCopy) {
  QImage face(44, 44, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::yellow);
  auto cached = std::make_shared<PropInfo>(kId, kChecksum, 0, 0, 0x100,
                                           std::make_shared<MyPicture>(face, MyPicture::PixelFormat32bppPARGB));
  cached->PROP->Opacity(0.4F);
  PropM::prop.push_back(cached);
  PropM::simulateGetSmileyIOOnNext = true;
  const auto picture = PropM::GetSmiley(5, 9);
  ASSERT_TRUE(picture);
  EXPECT_NE(picture, cached->PROP);
  EXPECT_EQ(picture->Width(), 44);
  EXPECT_EQ(cached->PROP->Opacity(), 1.0F);
  // The face picker's greying stays on its own copy.
  picture->Saturation(0);
  EXPECT_NE(cached->PROP->Saturation(), 0);
  EXPECT_EQ(qAlpha(picture->RBPicture(false).pixel(20, 20)), 255);
  // Served from the cache: the diagnostic switch stays armed.
  EXPECT_TRUE(PropM::simulateGetSmileyIOOnNext);
}

TEST_F(GetSmileyTest, FromTheBagDecodedAs32BitWhateverItsFlags) {
  mBag.addRecord(qint32(kId), kChecksum, SmileyRecord(Solid32(0, 0, 255)));
  mBag.open();
  const auto picture = PropM::GetSmiley(5, 9);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 44);
  EXPECT_EQ(picture->RBPicture(false).pixel(10, 10), 0xFF0000FF);
}

TEST_F(GetSmileyTest, ThePlaceholderForNoneWrongDataOrAShortRecord) {
  // 20-bit data under a smiley's identity does not decode as 32-bit.
  mBag.addRecord(qint32(kId), kChecksum, SmileyRecord(QByteArray(4840, '\0')));
  // A record shorter than its header: nothing to read.
  mBag.addRecord(qint32(PropM::givesmiley(0, 0)), 1, QByteArray(40, '\0'));
  mBag.open();
  EXPECT_EQ(PropM::GetSmiley(5, 9)->Width(), PropInfo::kPlaceholderSide);
  EXPECT_EQ(PropM::GetSmiley(0, 0)->Width(), PropInfo::kPlaceholderSide);
  EXPECT_EQ(PropM::GetSmiley(200, 200)->Width(), PropInfo::kPlaceholderSide);
  EXPECT_TRUE(Globals::CrashRingEntries().filter(QStringLiteral("GetSmiley")).isEmpty());
}

TEST_F(GetSmileyTest, AnIOErrorIsLoggedAndGivesThePlaceholder) {
  mBag.addRecord(qint32(kId), kChecksum, SmileyRecord(Solid32(0, 0, 255)));
  mBag.addUnreadable(qint32(PropM::givesmiley(1, 0)));
  mBag.open();
  PropM::simulateGetSmileyIOOnNext = true;
  EXPECT_EQ(PropM::GetSmiley(5, 9)->Width(), PropInfo::kPlaceholderSide);
  EXPECT_FALSE(PropM::simulateGetSmileyIOOnNext);
  EXPECT_TRUE(Logged(QStringLiteral("[BAG] GetSmiley: IO 131 face=5 color=9, falling back to FailedProp")));
  EXPECT_EQ(PropM::GetSmiley(5, 9)->Width(), 44);
  // A record past the end of the file: a short read.
  PropM::PBcrc.back() = quint32(PropM::givesmiley(1, 0) + 2147483649LL);
  EXPECT_EQ(PropM::GetSmiley(1, 0)->Width(), PropInfo::kPlaceholderSide);
  EXPECT_TRUE(Logged(QStringLiteral("GetSmiley: IO ")));
}

}  // namespace
