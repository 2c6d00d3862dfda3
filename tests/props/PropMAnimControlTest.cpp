// Holding and seeking the frames of cached animated props by id.
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "props/PropM.h"

#include <gtest/gtest.h>

namespace {

class PropAnimControl : public testing::Test {
 protected:
  PropAnimControl() {
    mProp = std::make_shared<PropInfo>(77, 5, 0, 0, PropM::kFlagWebP, nullptr);
    for (int i = 0; i < 4; ++i)
      mProp->webpFrames.push_back(std::make_shared<MyPicture>(8, 8, MyPicture::PixelFormat32bppARGB));
    PropM::prop.insert(PropM::prop.begin(), mProp);
  }
  ~PropAnimControl() override {
    PropM::prop.clear();
    PropM::mAnimPropLockedFrame.reset();
  }
  std::shared_ptr<PropInfo> mProp;
};

TEST_F(PropAnimControl, SeekClampsShowsAndHolds) {
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), -1);
  PropM::SeekPropFrame(77, -3);
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), 0);
  PropM::SeekPropFrame(77, 99);
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), 3);
  EXPECT_EQ(mProp->webpFrameIndex, 3);
  EXPECT_EQ(mProp->PROP, mProp->webpFrames[3]);
}

TEST_F(PropAnimControl, PauseHoldsTheShownFramePlayReleasesRestartRewinds) {
  mProp->webpFrameIndex = 2;
  PropM::PausePropAnim(77);
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), 2);
  PropM::PlayPropAnim(77);
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), -1);
  PropM::SeekPropFrame(77, 2);
  PropM::RestartPropAnim(77);
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), -1);
  EXPECT_EQ(mProp->webpFrameIndex, 0);
  EXPECT_EQ(mProp->PROP, mProp->webpFrames[0]);
}

TEST_F(PropAnimControl, PropsWithoutFramesOrUncachedAreNotHeld) {
  PropM::PausePropAnim(12);
  PropM::SeekPropFrame(12, 1);
  mProp->webpFrames.clear();
  PropM::PausePropAnim(77);
  EXPECT_EQ(PropM::GetAnimLockedFrame(77), -1);
  EXPECT_EQ(PropM::GetAnimLockedFrame(12), -1);
}

}  // namespace
