#pragma once
// Points HOME and the XDG folders at fresh temporary folders, so that no test
// reads or writes the user's real files.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class TempHome {
 public:
  // A fresh home for the lifetime of this object; the previous environment
  // comes back when it goes.
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  [[nodiscard]] QString root() const { return mDir.path(); }
  [[nodiscard]] QString home() const;
  [[nodiscard]] QString configHome() const;
  [[nodiscard]] QString dataHome() const;
  [[nodiscard]] QString cacheHome() const;
  [[nodiscard]] QString runtimeDir() const;
  [[nodiscard]] QString documents() const;  // $HOME/Documents, created
  [[nodiscard]] QString desktop() const;    // $HOME/Desktop, created

  // Called once by the test main before the application starts: the whole
  // process gets a private home even for tests that use no fixture.
  static void isolateProcess();

 private:
  QTemporaryDir mDir;
  std::map<QByteArray, QByteArray> mSaved;
};

// A test fixture with a fresh home for every test.
class TempHomeTest : public ::testing::Test {
 protected:
  std::unique_ptr<TempHome> mHome = std::make_unique<TempHome>();
};
