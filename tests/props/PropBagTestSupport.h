#pragma once
// A fresh per-user data folder with no bag open, the bag's host replaced by
// a recorder and its retry pauses counted instead of slept.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "props/bag/PropBagHost.h"
#include "tests/support/BagBuilder.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/PropBagState.h"

#include <QDir>
#include <QStringList>

class BagStoreTest : public DiagnosticsTest {
 protected:
  BagStoreTest() {
    ClosePropBagForTest();
    PropM::prop.clear();
    PropM::PropBagHost host;
    host.showMessage = [this](const QString& text) { mMessages.append(text); };
    host.showFolder = [this](const QString& folder) { mFolders.append(folder); };
    host.beep = [this] { ++mBeeps; };
    PropM::SetPropBagHost(host);
    PropM::BagRetryPause = [this](int ms) { mPausedMs += ms; };
  }
  ~BagStoreTest() override {
    ClosePropBagForTest();
    PropM::prop.clear();
    PropM::SetPropBagHost({});
  }

  [[nodiscard]] static QString BagPath() {
    return QDir(AppInfo::UserSupport()).filePath(QStringLiteral("PropBag.bundle"));
  }
  [[nodiscard]] static QString InBag(const QString& name) { return QDir(BagPath()).filePath(name); }
  [[nodiscard]] static QByteArray BagFile(const QString& name) { return BagBuilder::ReadFile(InBag(name)); }
  // Opens the bag, expecting success.
  static void Open() { ASSERT_TRUE(PropM::PropBagInitialize()); }
  // Closes and opens again, as the next start does.
  static void Reopen() {
    ClosePropBagForTest();
    Open();
  }
  // True when a crash-ring entry contains the text.
  [[nodiscard]] static bool Logged(const QString& text) {
    for (const QString& line : Globals::CrashRingEntries())
      if (line.contains(text)) return true;
    return false;
  }

  QStringList mMessages;
  QStringList mFolders;
  int mBeeps = 0;
  int mPausedMs = 0;
};
