// The sound side applies the volume level the settings hold; loading the
// settings only reads it.
#include "services/audiodeclares.h"

#include "common/Pref.h"
#include "common/PrefSettingsFile.h"
#include "tests/support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class VolumeSetting : public ::testing::Test {
 protected:
  void SetUp() override { Pref::resetToInitialValues(); }
  void TearDown() override {
    Pref::resetToInitialValues();
    audiodeclares::volume(10);
  }
  TempHome home;
};

TEST_F(VolumeSetting, TheSavedLevelReachesThePlayersOnlyWhenTheSoundSideAppliesIt) {
  ASSERT_TRUE(QDir().mkpath(home.root() + QStringLiteral("/prefs")));
  const QString settings = home.root() + QStringLiteral("/prefs/Settings");
  Pref::soundVolumeLevel = 3;
  Pref::SaveSettings(settings + QStringLiteral(".tmp"));
  Pref::resetToInitialValues();
  audiodeclares::volume(10);

  Pref::LoadSettings(settings);
  EXPECT_EQ(Pref::soundVolumeLevel, 3);
  EXPECT_EQ(audiodeclares::currentVolume(), 10);
  audiodeclares::ApplyVolumeSetting();
  EXPECT_EQ(audiodeclares::currentVolume(), 3);

  // A level not chosen yet leaves the volume alone.
  Pref::soundVolumeLevel = 11;
  audiodeclares::ApplyVolumeSetting();
  EXPECT_EQ(audiodeclares::currentVolume(), 3);
}

}  // namespace
