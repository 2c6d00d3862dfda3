// The fade-in of newly arrived props through the one shared fader, and the
// refresh of the rooms that show a prop.
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "props/PropFader.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "tests/props/PropRoomsFake.h"

#include <gtest/gtest.h>

namespace {

class PropFaderTest : public testing::Test {
 protected:
  ~PropFaderTest() override {
    PropM::prop.clear();
    PropInfo::FadeTimer.reset();
    Pref::disablePropFading = mDisabled;
  }
  static std::shared_ptr<PropInfo> Cached(qint64 id) {
    auto p =
        std::make_shared<PropInfo>(id, 1, 0, 0, 0, std::make_shared<MyPicture>(8, 8, MyPicture::PixelFormat32bppARGB));
    PropM::prop.insert(PropM::prop.begin(), p);
    return p;
  }

  PropRoomsFake mRooms;

 private:
  bool mDisabled = Pref::disablePropFading;
};

TEST_F(PropFaderTest, StepsATenthATickUntilFullThenStopsOnTheNextTick) {
  Pref::disablePropFading = false;
  const auto p = Cached(1);
  p->initPropFader();
  ASSERT_TRUE(PropInfo::FadeTimer);
  EXPECT_TRUE(PropInfo::FadeTimer->IsRunning());
  EXPECT_EQ(p->fadein, 0);
  PropFader::Tick();
  EXPECT_FLOAT_EQ(p->PROP->Opacity(), 0.1F);
  for (int i = 0; i < 9; ++i) PropFader::Tick();
  EXPECT_EQ(p->fadein, PropInfo::kFadedIn);
  EXPECT_EQ(p->PROP->Opacity(), 1.0F);
  EXPECT_EQ(mRooms.shown.size(), 10U);
  EXPECT_EQ(mRooms.paintsNow, 10);
  EXPECT_TRUE(PropInfo::FadeTimer);
  PropFader::Tick();
  EXPECT_FALSE(PropInfo::FadeTimer);
  EXPECT_EQ(mRooms.paintsNow, 10);
}

TEST_F(PropFaderTest, PropsAlreadyShownAreNotStepped) {
  Pref::disablePropFading = false;
  const auto shown = Cached(1);
  shown->fadein = PropInfo::kFadedIn;
  const auto arriving = Cached(2);
  arriving->initPropFader();
  PropFader::Tick();
  EXPECT_EQ(shown->fadein, PropInfo::kFadedIn);
  EXPECT_EQ(arriving->fadein, 1);
  ASSERT_EQ(mRooms.shown.size(), 1U);
  EXPECT_EQ(mRooms.shown[0], arriving);
}

TEST_F(PropFaderTest, DisabledFadingShowsAtOnceAndStopsARunningFade) {
  Pref::disablePropFading = false;
  const auto fading = Cached(1);
  fading->initPropFader();
  PropFader::Tick();
  Pref::disablePropFading = true;
  const auto p = Cached(2);
  p->PROP->Opacity(0.3F);
  p->initPropFader();
  EXPECT_EQ(p->fadein, PropInfo::kFadedIn);
  EXPECT_EQ(p->PROP->Opacity(), 1.0F);
  EXPECT_EQ(mRooms.shown.back(), p);
  EXPECT_EQ(mRooms.paintsNow, 2);
  EXPECT_FALSE(PropInfo::FadeTimer);
  EXPECT_EQ(fading->fadein, 1);
}

TEST_F(PropFaderTest, NoCurrentRoomStillSteps) {
  Pref::disablePropFading = false;
  mRooms.hasCurrentRoom = false;
  const auto p = Cached(1);
  p->initPropFader();
  PropFader::Tick();
  EXPECT_EQ(p->fadein, 1);
  EXPECT_EQ(mRooms.paintsNow, 0);
}

}  // namespace
