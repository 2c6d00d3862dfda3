// Incoming chat: balloon prefixes, placement, life, colours, the balloon
// limit, whisper echoes and targets, and what reaches the room's sinks.
#include "common/Strings.h"
#include "room/Bubbles.h"
#include "room/RoomHost.h"
#include "tests/room/UserInfoTestSupport.h"

#include <QTimer>

namespace {

class RoomChatTest : public OccupantTest {
 protected:
  void SetUp() override {
    OccupantTest::SetUp();
    mOccupant->name = QStringLiteral("Bea");
    mOccupant->x = 100;
    mOccupant->y = 100;
    mOccupant->facecolor = 4;
    Pref::speechfontmenu = QStringLiteral("Arial");
    Pref::speechfontsize = 13;
    Pref::logtofile = false;
    mHost.Install();
    RoomHost host = RoomHosting::Host();
    host.playsound = [this](TheRoom&, const QString& name, bool, bool, bool) { mSounds << name; };
    host.AppendRealChat = [this](TheRoom&, const QString& name, const QString& text, bool, quint32) {
      mHtmlChat << name + u'|' + text;
    };
    host.AppendRealMessage = [this](TheRoom&, const QString& text, quint32 colour) {
      mHtmlMessages << text + u'|' + QString::number(colour, 16);
    };
    host.StatusMsg = [this](const QString& text) { mStatus = text; };
    RoomHosting::SetRoomHost(std::move(host));
  }
  void TearDown() override {
    RoomHosting::SetRoomHost({});
    Pref::speechfontmenu = mFontName;
    Pref::speechfontsize = mFontSize;
    Pref::logtofile = mLogToFile;
    Pref::speechBubbleSpeed = mSpeed;
    Pref::customcolor = mCustom;
    OccupantTest::TearDown();
  }
  void say(const QByteArray& text, bool whisper = false) { mRoom->CHAT(mOccupant, text, whisper, false); }
  [[nodiscard]] std::shared_ptr<Bubbles> last() const { return mRoom->bubble.empty() ? nullptr : mRoom->bubble.back(); }

  RecordedHost mHost;
  QStringList mSounds;
  QStringList mHtmlChat;
  QStringList mHtmlMessages;
  QString mStatus;

 private:
  QString mFontName = Pref::speechfontmenu;
  std::int64_t mFontSize = Pref::speechfontsize;
  bool mLogToFile = Pref::logtofile;
  std::uint8_t mSpeed = Pref::speechBubbleSpeed;
  bool mCustom = Pref::customcolor;
};

struct PrefixCase {
  const char* line;
  const char* shown;  // nullptr: no balloon
  qint64 type;
  qint64 x;
  qint64 y;
};

TEST_F(RoomChatTest, BalloonPrefixesGiveShapePlaceAndText) {
  const PrefixCase cases[] = {
      {"!:hello", "hello", Bubbles::kSpiky | Bubbles::kThought, 100, 100},
      {"@100,200 hi", "hi", Bubbles::kPlaced, 100, 200},
      {"@100 200 hi", "hi", Bubbles::kPlaced, 100, 200},
      {"@-5,7x", "x", Bubbles::kPlaced, -5, 7},
      {"@hi", "hi", 0, 100, 100},
      {";hello", nullptr, 0, 0, 0},
      {"^", nullptr, 0, 0, 0},
      {"plain", "plain", 0, 100, 100},
  };
  for (const PrefixCase& c : cases) {
    SCOPED_TRACE(c.line);
    mRoom->ReleaseBalloons();
    say(c.line);
    if (!c.shown) {
      EXPECT_TRUE(mRoom->bubble.empty());
      continue;
    }
    ASSERT_EQ(mRoom->bubble.size(), 1u);
    EXPECT_EQ(last()->chatstr, QString::fromUtf8(c.shown));
    EXPECT_EQ(last()->type, c.type);
    const qint64 dx = (c.type & Bubbles::kThought) ? -6 : 0;
    const qint64 dy = (c.type & Bubbles::kThought) ? -16 : 0;
    EXPECT_EQ(last()->originx, c.x + dx);
    EXPECT_EQ(last()->originy, std::min<qint64>(c.y, 384) + dy);
  }
  // A line without a balloon is still logged.
  EXPECT_TRUE(mHtmlChat.contains(QStringLiteral("Bea|;hello")));
}

TEST_F(RoomChatTest, ASoundPrefixPlaysOnlySafeNames) {
  say(")ding hello");
  ASSERT_TRUE(last());
  EXPECT_EQ(last()->chatstr, QStringLiteral("hello"));
  say(") hello");
  EXPECT_EQ(last()->chatstr, QStringLiteral(" hello"));
  say(").hidden boo");
  say(")..x boo");
  EXPECT_EQ(mSounds, QStringList{QStringLiteral("ding")});
}

TEST_F(RoomChatTest, LifeIsClampedByTheBalloonSpeed) {
  struct Case {
    std::uint8_t speed;
    int length;
    int life;
  };
  for (const Case c : {Case{0, 10, 1239}, Case{100, 300, 17000}, Case{10, 5, 1239 + 170}, Case{10, 200, 2000}}) {
    Pref::speechBubbleSpeed = c.speed;
    mRoom->ReleaseBalloons();
    say(QByteArray(c.length, 'a'));
    ASSERT_TRUE(last());
    EXPECT_EQ(last()->Life(), c.life) << int(c.speed) << " " << c.length;
  }
}

TEST_F(RoomChatTest, AGroupWhisperShowsWithoutItsPrefixInTheGroupColour) {
  Pref::speechBubbleSpeed = 100;
  say("[Group PM] ab", true);
  ASSERT_TRUE(last());
  EXPECT_EQ(last()->chatstr, QStringLiteral("ab"));
  EXPECT_EQ(last()->bcolor, 0xD8C8F0u);
  // Only the shown letters count for the life.
  EXPECT_EQ(last()->Life(), 1239 + 1700);
  say("[Group PM] " + QByteArray(40, 'c'), true);
  EXPECT_EQ(last()->Life(), 40 * 100);
}

TEST_F(RoomChatTest, ColoursFollowTheSpeaker) {
  say("hi");
  EXPECT_EQ(last()->bcolor, Globals::bubblecolors[4].rgb() & 0xFFFFFFu);
  mOccupant->facecolor = 200;
  say("hi");
  EXPECT_EQ(last()->bcolor, Globals::bubblecolors[0].rgb() & 0xFFFFFFu);
  Pref::customcolor = true;
  say("hi");
  EXPECT_EQ(last()->bcolor, Pref::thecustomcolor.rgb() & 0xFFFFFFu);
  mRoom->CHAT(nullptr, "server", false, false);
  EXPECT_EQ(last()->bcolor, 0xFFFFFFu);
}

TEST_F(RoomChatTest, TextIsNormalisedForTheBalloon) {
  say("one\r\ntwo\rthree\nfour\nfive");
  EXPECT_EQ(last()->chatstr, QStringLiteral("one two three four"));
  say(QStringLiteral("a\u00A0b\u200Bc\u00ADd\x0B"
                     "e")
          .toUtf8());
  EXPECT_EQ(last()->chatstr, QStringLiteral("a bcd e"));
}

TEST_F(RoomChatTest, ThePlainBalloonHasATailAndOpensLeftAtTheRightEdge) {
  say("hi");
  const auto b = last();
  EXPECT_EQ(b->x, 100 + 35);
  ASSERT_EQ(b->tailPoly.size(), 6u);
  EXPECT_EQ(b->tailPoly[0], b->x + 5);
  EXPECT_EQ(b->tailPoly[4], 100 + 17);
  mOccupant->x = 2000;
  say("far");
  const auto far = last();
  EXPECT_EQ(far->originx, 512 + 22);
  EXPECT_TRUE(far->left);
  EXPECT_EQ(far->x, 512 + 22 + 35 - far->width - 70);
  EXPECT_EQ(far->tailPoly[4], 512 + 22 - 17);
  say(":think");
  EXPECT_TRUE(last()->tailPoly.empty());
}

TEST_F(RoomChatTest, TheTwoHundredAndSecondBalloonDropsTheOldest) {
  mRoom->CHAT(nullptr, "first", false, false);
  const std::weak_ptr<Bubbles> first = mRoom->bubble.front();
  for (int i = 0; i < 200; ++i) say("@" + QByteArray::number(i) + ",10 x");
  ASSERT_EQ(mRoom->bubble.size(), 201u);
  EXPECT_EQ(mRoom->bubble.front().get(), first.lock().get());
  say("one more");
  EXPECT_EQ(mRoom->bubble.size(), 201u);
  EXPECT_NE(mRoom->bubble.front().get(), first.lock().get());
  EXPECT_EQ(mRoom->bubble.back()->chatstr, QStringLiteral("one more"));
}

TEST_F(RoomChatTest, ANewBalloonReplacesOnlyTheSpeakersStickyOne) {
  say("^stay");
  say("@300,300 other");
  say("^again");
  QStringList texts;
  for (const auto& b : mRoom->bubble) texts << b->chatstr;
  EXPECT_EQ(texts, (QStringList{QStringLiteral("other"), QStringLiteral("again")}));
  mRoom->CHAT(nullptr, "^server", false, false);
  mRoom->CHAT(nullptr, "^server two", false, false);
  texts.clear();
  for (const auto& b : mRoom->bubble) texts << b->chatstr;
  EXPECT_EQ(texts.back(), QStringLiteral("server two"));
  EXPECT_FALSE(texts.contains(QStringLiteral("server")));
}

TEST_F(RoomChatTest, AStickyBalloonFadesInThreeTicksAndTheAnimatorStops) {
  say("^sticky");
  const auto b = last();
  ASSERT_TRUE(b->image);
  b->Event_Action();
  ASSERT_TRUE(mRoom->mBubbleAnimator && mRoom->mBubbleAnimator->isActive());
  std::vector<float> seen{b->image->Opacity()};
  for (int tick = 0; tick < 3; ++tick) {
    mRoom->BubbleAnimatorTick();
    seen.push_back(b->image->Opacity());
  }
  EXPECT_FLOAT_EQ(seen[0], 1.0F);
  EXPECT_FLOAT_EQ(seen[1], 0.9F);
  EXPECT_FLOAT_EQ(seen[2], 0.8F);
  EXPECT_EQ(seen[3], 0.7F);
  EXPECT_FALSE(mRoom->mBubbleAnimator->isActive());
  EXPECT_EQ(mRoom->bubble.back(), b);
}

TEST_F(RoomChatTest, UserLinesReachTheChatSinksAndServerLinesTheLog) {
  say("hello there");
  EXPECT_EQ(mHtmlChat, QStringList{QStringLiteral("Bea|hello there")});
  mRoom->CHAT(nullptr, "notice", false, false);
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("*** notice"));
  EXPECT_EQ(mRoom->LogLines().back().colour, 0xFF0000u);
  mRoom->CHAT(nullptr, "psst", true, false);
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("psst"));
  EXPECT_EQ(mRoom->LogLines().back().colour, 0x009600u);
  EXPECT_EQ(mHtmlMessages.back(), QStringLiteral("psst|9600"));
  EXPECT_EQ(last()->kind, 3);
}

TEST_F(RoomChatTest, AnEmptyUserLineIsNeitherLoggedNorShown) {
  const auto lines = mRoom->LogLines().size();
  say("");
  EXPECT_EQ(mRoom->LogLines().size(), lines);
  EXPECT_TRUE(mHtmlChat.isEmpty());
  EXPECT_TRUE(mRoom->bubble.empty());
}

TEST_F(RoomChatTest, NewRoomPagesAreDroppedAndSilentPagesKeepOnlyTheLog) {
  Pref::blocknewroompages = true;
  mRoom->CHAT(nullptr, "Page from System: Bob created a new room here", false, false);
  Pref::blocknewroompages = false;
  EXPECT_TRUE(mRoom->LogLines().empty() ||
              !mRoom->LogLines().back().text.contains(QStringLiteral("created a new room")));
  Pref::silentservermessages = true;
  mRoom->CHAT(nullptr, "Page from System: Bob created a new room here", false, false);
  Pref::silentservermessages = false;
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("*** Page from System: Bob created a new room here"));
  EXPECT_TRUE(mRoom->bubble.empty());
}

TEST_F(RoomChatTest, EchoesOfAGroupWhisperAreDroppedButTheLast) {
  mRoom->currentUserId = 7;
  mRoom->mGroupWhisperSkip = 2;
  for (int i = 0; i < 3; ++i) say("[Group PM] hi", true);
  EXPECT_EQ(mRoom->bubble.size(), 1u);
  EXPECT_EQ(mHtmlChat.size(), 1);
  EXPECT_EQ(mRoom->mGroupWhisperSkip, 0);
}

TEST_F(RoomChatTest, GroupModeKeepsFiveTargets) {
  mRoom->multiWhisperOn = true;
  for (qint64 id = 1; id <= 5; ++id) mRoom->AddWhisperUser(id, QStringLiteral("U%1").arg(id));
  mRoom->AddWhisperUser(6, QStringLiteral("U6"));
  EXPECT_EQ(mRoom->whisperIds.size(), 5u);
  EXPECT_EQ(mRoom->LogLines().back().text, Strings::maxwhispertargets());
  EXPECT_EQ(mRoom->LogLines().back().colour, 0xFF0000u);
  EXPECT_EQ(mStatus, QStringLiteral("Group whisper: U1, U2, U3, U4, U5  [X]"));
  mRoom->RemoveWhisperUser(1);
  EXPECT_EQ(mRoom->whisperuserid, 2);
  EXPECT_EQ(mStatus, QStringLiteral("Group whisper: U2, U3, U4, U5  [X]"));
}

TEST_F(RoomChatTest, OutsideGroupModeATargetReplacesAndTogglesOff) {
  mRoom->AddWhisperUser(1, QStringLiteral("Ann"));
  mRoom->AddWhisperUser(2, QStringLiteral("Bob"));
  EXPECT_EQ(mRoom->whisperIds, std::vector<qint64>{2});
  EXPECT_EQ(mStatus, QStringLiteral("Whispering to: Bob"));
  mRoom->AddWhisperUser(2, QStringLiteral("Bob"));
  EXPECT_TRUE(mRoom->whisperIds.empty());
  EXPECT_EQ(mRoom->whisperuserid, 0);
  EXPECT_TRUE(mStatus.isEmpty());
  mRoom->mGroupWhisperSkip = 3;
  mRoom->CancelWhisper();
  EXPECT_EQ(mRoom->mGroupWhisperSkip, 3) << "nothing to cancel changes nothing";
}

}  // namespace
