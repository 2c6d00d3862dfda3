#include "platform/keyboard/Keyboard.h"

#include "tests/support/HeldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kA = 0x00, k2 = 0x13, k1 = 0x12, kEsc = 0x35, kF5 = 0x60, kEnd = 0x77;
constexpr int kKP1 = 0x53, kKP2 = 0x54;

TEST(KeyboardNames, TheKeysTheProgramLooksForHaveTheirNames) {
  struct Row {
    int code;
    const char* name;
  };
  const Row rows[] = {
      {0x00, "A"},   {0x24, "Return"}, {0x4C, "Enter"}, {0x75, "Delete"}, {0x33, "Backspace"}, {0x31, "Space"},
      {0x35, "Esc"}, {0x30, "Tab"},    {0x7B, "Left"},  {0x7C, "Right"},  {0x7D, "Down"},      {0x7E, "Up"},
      {0x1D, "0"},   {0x12, "1"},      {0x19, "9"},     {0x7A, "F1"},     {0x65, "F9"},        {0x6D, "F10"},
      {0x6F, "F12"}, {0x52, "KP0"},    {0x5C, "KP9"},   {0x41, "KP."},    {0x4B, "KP/"},       {0x43, "KP*"},
      {0x4E, "KP-"}, {0x45, "KP+"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Keyboard::KeyName(r.code), QString::fromLatin1(r.name)) << r.code;
    EXPECT_EQ(Keyboard::KeyCode(QString::fromLatin1(r.name).toLower()), r.code) << r.name;
  }
  for (int unnamed : {0x34, 0x80, 0xFF, -1, 256}) EXPECT_TRUE(Keyboard::KeyName(unnamed).isEmpty()) << unnamed;
  EXPECT_EQ(Keyboard::KeyCode(QStringLiteral("NoSuchKey")), Keyboard::NoKey);
}

TEST(KeyboardNames, NoTwoCodesShareAName) {
  // The key map keeps the highest code of a shared name; a duplicate would
  // silently move a key.
  QSet<QString> seen;
  for (int code = 0; code < 256; ++code) {
    const QString name = Keyboard::KeyName(code);
    if (name.isEmpty()) continue;
    EXPECT_FALSE(seen.contains(name)) << name.toStdString();
    seen.insert(name);
  }
  EXPECT_GE(seen.size(), 100);
}

TEST(KeyboardText, KeyEventsGiveTheFrameworksKeyCharacters) {
  struct Row {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QString expected;
  };
  const Row rows[] = {
      {Qt::Key_Return, {}, QStringLiteral("\r"), QString(QChar(13))},
      {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(3))},
      {Qt::Key_Escape, {}, QString(QChar(27)), QString(QChar(27))},
      {Qt::Key_Backspace, {}, QString(QChar(8)), QString(QChar(8))},
      {Qt::Key_Tab, {}, QStringLiteral("\t"), QString(QChar(9))},
      {Qt::Key_Left, {}, {}, QString(QChar(28))},
      {Qt::Key_Right, {}, {}, QString(QChar(29))},
      {Qt::Key_Up, {}, {}, QString(QChar(30))},
      {Qt::Key_Down, {}, {}, QString(QChar(31))},
      {Qt::Key_Delete, {}, {}, QString(QChar(127))},
      {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), QStringLiteral("A")},
  };
  for (const Row& r : rows) {
    const QKeyEvent e(QEvent::KeyPress, r.key, r.modifiers, r.text);
    EXPECT_EQ(Keyboard::KeyText(e), r.expected) << r.key;
  }
}

// Key events as the application would deliver them; the recorded state is
// what the held-key queries answer from on a display without X11.
class KeyboardEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    Keyboard::StopInjecting();
    Keyboard::StartWatching();
    deactivate();
  }
  void TearDown() override { deactivate(); }

  void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = {}, quint32 scan = 0,
            bool autoRepeat = false) {
    QKeyEvent e(type, key, modifiers, scan, 0, 0, QString(), autoRepeat);
    QCoreApplication::sendEvent(&mTarget, &e);
  }
  static void deactivate() {
    QApplicationStateChangeEvent e(Qt::ApplicationInactive);
    QCoreApplication::sendEvent(qApp, &e);
  }

  QWidget mTarget;
};

TEST_F(KeyboardEvents, KeypadKeysAreToldApartFromTheMainRow) {
  send(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(kKP2));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(k2));
  send(QEvent::KeyRelease, Qt::Key_2, Qt::KeypadModifier);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kKP2));

  send(QEvent::KeyPress, Qt::Key_2);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(k2));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kKP2));

  // Without Num Lock the keypad reports End: still the keypad's 1.
  send(QEvent::KeyPress, Qt::Key_End, Qt::KeypadModifier);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(kKP1));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kEnd));
}

TEST_F(KeyboardEvents, AutoRepeatReleasesDoNotReleaseTheKey) {
  send(QEvent::KeyPress, Qt::Key_Escape);
  send(QEvent::KeyRelease, Qt::Key_Escape, {}, 0, true);
  send(QEvent::KeyPress, Qt::Key_Escape, {}, 0, true);
  send(QEvent::KeyRelease, Qt::Key_Escape, {}, 0, true);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(kEsc));
  send(QEvent::KeyRelease, Qt::Key_Escape);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kEsc));
}

TEST_F(KeyboardEvents, AShiftedReleaseFindsItsPressByScanCode) {
  // A key that went down as "1" can come up reporting another Qt key when a
  // modifier changed in between; the scan code ties release to press.
  send(QEvent::KeyPress, Qt::Key_1, {}, 10);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(k1));
  send(QEvent::KeyRelease, Qt::Key_Question, Qt::ShiftModifier, 10);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(k1));
}

TEST_F(KeyboardEvents, LeavingTheApplicationForgetsEveryKey) {
  send(QEvent::KeyPress, Qt::Key_A);
  send(QEvent::KeyPress, Qt::Key_F5);
  ASSERT_TRUE(Keyboard::AsyncKeyDown(kA));
  ASSERT_TRUE(Keyboard::AsyncKeyDown(kF5));
  deactivate();
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kA));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kF5));

  send(QEvent::KeyPress, Qt::Key_A);
  QEvent leave(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(qApp, &leave);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kA));
}

TEST_F(KeyboardEvents, InjectedKeysReplaceTheRecordedOnesUntilStopped) {
  send(QEvent::KeyPress, Qt::Key_F5);
  {
    HeldKeys held({kEsc, Keyboard::NoKey, 0x200}, Qt::ControlModifier);
    EXPECT_TRUE(Keyboard::AsyncKeyDown(kEsc));
    EXPECT_FALSE(Keyboard::AsyncKeyDown(kF5));
    EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::NoKey));
    EXPECT_TRUE(Keyboard::AsyncControlKey());
    EXPECT_FALSE(Keyboard::AsyncCommandKey());
    EXPECT_FALSE(Keyboard::AsyncShiftKey());
  }
  EXPECT_TRUE(Keyboard::AsyncKeyDown(kF5));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(kEsc));
  {
    HeldKeys held({}, Qt::MetaModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Keyboard::AsyncCommandKey());
    EXPECT_TRUE(Keyboard::AsyncOptionKey());
    EXPECT_TRUE(Keyboard::AsyncShiftKey());
    EXPECT_FALSE(Keyboard::AsyncControlKey());
  }
}

TEST(KeyboardCodes, NoKeyIsNeverHeldWhateverIsDown) {
  HeldKeys held({kA});
  EXPECT_TRUE(Keyboard::AsyncKeyDown(kA));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Keyboard::NoKey));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(-1));
}

}  // namespace
