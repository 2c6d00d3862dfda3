#include "common/ByteBlock.h"
#include "media/zlib.h"
#include "props/PropM.h"
#include "tests/protocol/SendCase.h"
#include "tests/protocol/WireBytes.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/PropBagState.h"

#include <QFile>

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// ---- Loose props and prop requests ----

const SendCase kPropCases[] = {
    {"RequestAsksForTheAssetTypeProp", [](ZivezaDudazi& s) { s.sendPropRequest(12345); },
     [](bool le) {
       return WireBytes(le).code(MessageCode::PropRequest).i32(12).i32(0).letters("Prop").i32(12345).i32(0).done();
     }},
    {"RequestKeepsTheLow32BitsOfTheId", [](ZivezaDudazi& s) { s.sendPropRequest(-0x100000002LL); },
     [](bool le) {
       return WireBytes(le).code(MessageCode::PropRequest).i32(12).i32(0).letters("Prop").i32(-2).i32(0).done();
     }},
    {"DropPutsYBeforeXAndNoChecksum", [](ZivezaDudazi& s) { s.sendPropDrop(10, 20, 777, 0xDEADBEEF); },
     [](bool le) {
       return WireBytes(le).code(MessageCode::PropDrop).i32(12).i32(0).i32(777).i32(0).i16(20).i16(10).done();
     }},
    {"DropWrapsWideCoordinates", [](ZivezaDudazi& s) { s.sendPropDrop(-1, 65536 + 9, -5, 1); },
     [](bool le) {
       return WireBytes(le).code(MessageCode::PropDrop).i32(12).i32(0).i32(-5).i32(0).i16(9).i16(-1).done();
     }},
    {"MovePutsYBeforeX", [](ZivezaDudazi& s) { s.sendPropMove(-5, 300, 2); },
     [](bool le) { return WireBytes(le).code(MessageCode::PropMove).i32(8).i32(0).i32(2).i16(300).i16(-5).done(); }},
    {"DeleteOne", [](ZivezaDudazi& s) { s.sendPropDelete(4); },
     [](bool le) { return WireBytes(le).code(MessageCode::PropDelete).i32(4).i32(0).i32(4).done(); }},
    {"DeleteAll", [](ZivezaDudazi& s) { s.sendPropDelete(-1); },
     [](bool le) { return WireBytes(le).code(MessageCode::PropDelete).i32(4).i32(0).i32(-1).done(); }},
};

class PropSends : public ::testing::TestWithParam<SendCaseParam> {};

TEST_P(PropSends, BuildTheLayoutInTheConnectionByteOrder) { ExpectSent(GetParam()); }
TEST_P(PropSends, SendNothingBeforeTheLogonCompletes) { ExpectDroppedBeforeLogon(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, PropSends, ::testing::Combine(::testing::Bool(), ::testing::ValuesIn(kPropCases)),
                         SendCaseName);

TEST(PropRequest, KnownLittleEndianBytesAndIdZeroSendsNothing) {
  CapturingSocket s(true, true);
  s.sendPropRequest(0);
  EXPECT_TRUE(s.written.empty());
  s.sendPropRequest(12345);
  ASSERT_EQ(s.written.size(), 1u);
  EXPECT_EQ(s.written[0], WireBytes(true).code(MessageCode::PropRequest).done() +
                              QByteArray::fromHex("0C 00 00 00 00 00 00 00 70 6F 72 50 39 30 00 00 00 00 00 00"));
}

// ---- Props from the bag ----

// The prop header of every test record: width, height, two offsets, a
// reserved value and the flags.
QByteArray RecordHeader(quint16 flags) {
  return WireBytes(false).i16(44).i16(44).i16(-3).i16(5).i16(0).i16(flags).done();
}

QByteArray NameField(const QByteArray& name) {
  QByteArray field(32, '\0');
  field[0] = char(name.size());
  field.replace(1, name.size(), name);
  return field;
}

QByteArray Record(const QByteArray& name, quint16 flags, const QByteArray& data) {
  return NameField(name) + RecordHeader(flags) + data;
}

QByteArray Pattern(qsizetype n) {
  QByteArray b(n, '\0');
  for (qsizetype i = 0; i < n; ++i) b[i] = char((i * 7 + 3) & 0xFF);
  return b;
}

QByteArray Inflate(const QByteArray& z, qsizetype size) {
  QByteArray out(size, '\0');
  uLongf outSize = uLongf(size);
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize, reinterpret_cast<const Bytef*>(z.data()),
                 uLong(z.size())) != Z_OK)
    return {};
  out.truncate(qsizetype(outSize));
  return out;
}

// A record file whose reads always fail, as a failing disk would.
class FailingReadFile final : public QFile {
 public:
  using QFile::QFile;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
};

class BagProps : public DiagnosticsTest {
 protected:
  ~BagProps() override { ClosePropBagForTest(); }

  // Appends the record to the bag file and to the index.
  void Add(qint32 id, quint32 crc, const QByteArray& record) {
    PropM::PBid.push_back(id);
    PropM::PBcrc.push_back(crc);
    PropM::PBstart.push_back(mFile.size());
    PropM::PBlen.push_back(quint32(record.size()));
    mFile += record;
  }

  template <typename File = QFile>
  void Open() {
    const QString path = mHome->root() + QStringLiteral("/Quillhaven.props");
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(mFile), mFile.size());
    out.close();
    auto in = std::make_shared<File>(path);
    ASSERT_TRUE(in->open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    PropM::PropBagStream = in;
  }

  [[nodiscard]] static QStringList BagLines() { return DumpLines().filter(QStringLiteral("sendBagProp")); }
  static void ExpectOneBagLine(const char* text) {
    const QStringList lines = BagLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[BAG] ") + QLatin1String(text))) << lines[0].toStdString();
  }

  QByteArray mFile;
};

class BagPropAnswer : public BagProps, public ::testing::WithParamInterface<bool> {};

TEST_P(BagPropAnswer, UncompressedRecordGoesWholeInOneBlock) {
  const bool le = GetParam();
  const QByteArray data = Pattern(956);
  Add(99, 1, Record("x", 0, "padding"));
  Add(4242, 0xABCD, Record("Red Hat", 0x0000, data));
  ASSERT_EQ(PropM::PBlen.back(), 1000u);
  Open();

  CapturingSocket s(le, true);
  s.sendBagProp(4242, 0xABCD);
  ASSERT_EQ(s.written.size(), 1u);
  const QByteArray expected = WireBytes(le)
                                  .code(MessageCode::PropAnswer)
                                  .i32(1032)
                                  .i32(0)
                                  .letters("Prop")
                                  .i32(4242)
                                  .i32(PropM::GenerateCRC(data))
                                  .i32(968)
                                  .i32(0)
                                  .i16(0)
                                  .i16(1)
                                  .i32(0)
                                  .i32(968)
                                  .bytes(NameField("Red Hat"))
                                  .i16(44)
                                  .i16(44)
                                  .i16(-3)
                                  .i16(5)
                                  .i16(0)
                                  .i16(0)
                                  .bytes(data)
                                  .done();
  ASSERT_EQ(expected.size(), 1044);
  EXPECT_EQ(s.written[0].toHex(' '), expected.toHex(' '));
  EXPECT_TRUE(BagLines().isEmpty());
}

TEST_P(BagPropAnswer, CompressedFormatsTravelAsZlibWithLengthsAndChecksumOfTheCompressedBytes) {
  const bool le = GetParam();
  const QByteArray data = Pattern(956);
  for (const quint16 flags : {0x40, 0x80, 0x100, 0x200, 0x0102}) {
    ClosePropBagForTest();
    mFile.clear();
    Add(7, 55, Record("Hat", flags, data));
    Open();

    CapturingSocket s(le, true);
    s.sendBagProp(7, 55);
    ASSERT_EQ(s.written.size(), 1u) << flags;
    const ByteBlock m(s.written[0], le);
    const QByteArray z = s.written[0].mid(88);
    EXPECT_EQ(z, zlib::zlibCompress(data)) << flags;
    EXPECT_EQ(Inflate(z, data.size()), data) << flags;
    EXPECT_LT(z.size(), data.size());
    const qint64 u = 44 + z.size();
    EXPECT_EQ(m.Size(), u + 44);
    EXPECT_EQ(m.Int32Value(4), u + 32);
    EXPECT_EQ(m.UInt32Value(20), PropM::GenerateCRC(z));
    EXPECT_EQ(m.Int32Value(24), u - 32);
    EXPECT_EQ(m.Int32Value(40), u - 32);
    EXPECT_EQ(m.UInt16Value(86), flags);
  }
}

TEST_P(BagPropAnswer, ChecksumZeroTakesTheFirstRecordOtherwiseTheLastMatchingOne) {
  const bool le = GetParam();
  Add(5, 100, Record("first", 0, "a"));
  Add(5, 200, Record("second", 0, "b"));
  Add(5, 100, Record("third", 0, "c"));
  Open();
  CapturingSocket s(le, true);
  s.sendBagProp(5, 0);
  s.sendBagProp(5, 100);
  s.sendBagProp(5, 300);
  ASSERT_EQ(s.written.size(), 2u);
  EXPECT_EQ(s.written[0].mid(44, 32), NameField("first"));
  EXPECT_EQ(s.written[1].mid(44, 32), NameField("third"));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, BagPropAnswer, ::testing::Bool());

TEST_F(BagProps, NameLengthByteClaimingMoreThan31BytesIsCut) {
  QByteArray record = Record(QByteArray(31, 'n'), 0, "data");
  record[0] = char(200);
  Add(3, 1, record);
  Open();
  CapturingSocket s(false, true);
  s.sendBagProp(3, 0);
  ASSERT_EQ(s.written.size(), 1u);
  EXPECT_EQ(s.written[0].mid(44, 32), NameField(QByteArray(31, 'n')));
}

TEST_F(BagProps, PropsThatNeverTravelAndRecordsTheBagCannotGiveSendNothingAndLogNothing) {
  Add(1, 1, Record("webp", 0x0400, Pattern(100)));
  Add(2, 1, Record("large", 0x0802, Pattern(100)));
  Add(3, 1, Record("past the end", 0, Pattern(100)));
  Add(4, 1, Record("empty", 0, Pattern(100)));
  Add(5, 1, Record("short", 0, Pattern(100)));
  Add(6, 1, Record("negative", 0, Pattern(100)));
  Add(7, 1, Record("header past the end", 0, Pattern(100)));
  PropM::PBstart[2] = mFile.size() - 100;  // record runs past the end of the file
  PropM::PBlen[3] = 0;
  PropM::PBlen[4] = 43;  // shorter than its own header
  PropM::PBstart[5] = -1;
  PropM::PBstart[6] = mFile.size() - 43;
  Open();

  CapturingSocket s(false, true);
  for (qint64 id = 1; id <= 8; ++id) s.sendBagProp(id, 0);  // 8 is not in the bag
  EXPECT_TRUE(s.written.empty());
  EXPECT_TRUE(BagLines().isEmpty()) << BagLines().join(u'\n').toStdString();
}

TEST_F(BagProps, NoOpenBagSendsNothing) {
  Add(1, 1, Record("hat", 0, "data"));
  CapturingSocket s(false, true);
  s.sendBagProp(1, 0);
  EXPECT_TRUE(s.written.empty());
}

TEST_F(BagProps, ReadErrorIsLoggedToTheCrashRingAndNothingIsSent) {
  Add(77, 1, Record("hat", 0, "data"));
  Open<FailingReadFile>();
  CapturingSocket s(false, true);
  s.sendBagProp(77, 0);
  EXPECT_TRUE(s.written.empty());
  ExpectOneBagLine("sendBagProp: IO 5 on prop id=77, skipped");
}

TEST_F(BagProps, CompressedPropWithoutDataIsNotSentButLogged) {
  Add(12, 1, Record("bare", 0x0040, QByteArray()));
  Open();
  CapturingSocket s(false, true);
  s.sendBagProp(12, 0);
  EXPECT_TRUE(s.written.empty());
  ExpectOneBagLine("sendBagProp: compression failed on prop id=12, skipped");
}

TEST_F(BagProps, NothingGoesOutBeforeTheLogonCompletes) {
  Add(1, 1, Record("hat", 0, "data"));
  Open();
  CapturingSocket s(true, false);
  s.sendBagProp(1, 0);
  EXPECT_TRUE(s.written.empty());
  EXPECT_EQ(s.dataSent, 0);
}

}  // namespace
