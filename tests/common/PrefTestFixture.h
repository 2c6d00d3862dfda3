#pragma once
// A fresh home and settings at their start-up values for every test, with
// the store's messages caught instead of shown.
#include "common/Files.h"
#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "common/PrefsFolder.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QStringList>

class PrefTest : public TempHomeTest {
 protected:
  void SetUp() override {
    Pref::resetToInitialValues();
    Pref::pdns.reset();
    Pref::pdnsMtime = 0;
    Pref::setMessageSink([this](const QString& text) { messages << text; });
  }
  void TearDown() override {
    Pref::setMessageSink({});
    Pref::setQuestionSink({});
    Pref::resetToInitialValues();
  }

  [[nodiscard]] static QString folder() { return Globals::PrefsFolderForApp().NativePath(); }
  [[nodiscard]] static QString file(const QString& name) { return QDir(folder()).filePath(name); }
  static void makeFolder() { QDir().mkpath(folder()); }

  QStringList messages;
};
