#include "platform/keyboard/Keyboard.h"

#include "common/Clock.h"
#include "platform/keyboard/KeyTable.h"

#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

#include <bitset>
#include <cstdlib>
#include <optional>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace Keyboard {
namespace {

constexpr int kCodes = 128;  // every named key has a code below this
using KeySet = std::bitset<kCodes>;

bool validCode(int code) { return code >= 0 && code < kCodes && Table::byCode(code) != nullptr; }

// Reads which keys the X server says are down. The keymap is a round trip to
// the server, so one answer serves every query within 10 ms.
class X11Keys {
 public:
#if QT_CONFIG(xcb)
  explicit X11Keys(xcb_connection_t* connection) : mConnection(connection) { mapKeycodes(); }

  bool isDown(int code) {
    const double now = Clock::Microseconds();
    if (!mHaveKeymap || now - mKeymapAt >= 10000.0 || now < mKeymapAt) refresh(now);
    for (std::uint8_t keycode : mKeycodes[size_t(code)])
      if (mKeymap[keycode / 8] & (1u << (keycode % 8))) return true;
    return false;
  }

 private:
  // Finds, for each key of the table, the X key codes whose symbols include
  // one of the key's symbols (any level, so Num Lock and Shift play no part).
  void mapKeycodes() {
    const xcb_setup_t* setup = xcb_get_setup(mConnection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        mConnection, xcb_get_keyboard_mapping(mConnection, xcb_keycode_t(first), std::uint8_t(count)), nullptr);
    if (!reply) return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perKey = reply->keysyms_per_keycode;
    for (const Table::Key& key : Table::keys()) {
      for (int i = 0; i < count; ++i) {
        for (int level = 0; level < perKey; ++level) {
          const xcb_keysym_t sym = syms[i * perKey + level];
          if (sym != 0 && (sym == key.keysyms[0] || sym == key.keysyms[1])) {
            mKeycodes[key.code].push_back(std::uint8_t(first + i));
            break;
          }
        }
      }
    }
    free(reply);
  }

  void refresh(double now) {
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(mConnection, xcb_query_keymap(mConnection), nullptr);
    if (reply) {
      std::copy(std::begin(reply->keys), std::end(reply->keys), std::begin(mKeymap));
      free(reply);
    } else {
      std::fill(std::begin(mKeymap), std::end(mKeymap), 0);
    }
    mHaveKeymap = true;
    mKeymapAt = now;
  }

  xcb_connection_t* mConnection;
  std::vector<std::uint8_t> mKeycodes[kCodes];
  std::uint8_t mKeymap[32] = {};
  bool mHaveKeymap = false;
  double mKeymapAt = 0;
#endif
};

// Remembers which keys are down from the key events the application sees.
// Auto-repeat releases are not releases; leaving the application forgets
// everything, since the releases will go to another program.
class KeyState final : public QObject {
 public:
  KeyState() {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
      if (x11->connection()) mX11.emplace(x11->connection());
#endif
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  }

  bool isDown(int code) {
    if (!validCode(code)) return false;
    if (mInjected) return mInjected->test(size_t(code));
#if QT_CONFIG(xcb)
    if (mX11) return mX11->isDown(code);
#endif
    return mHeld.test(size_t(code));
  }

  Qt::KeyboardModifiers modifiers() const {
    if (mInjected) return mInjectedModifiers;
    return QGuiApplication::queryKeyboardModifiers();
  }

  void inject(std::initializer_list<int> codes, Qt::KeyboardModifiers modifiers) {
    KeySet set;
    for (int code : codes)
      if (validCode(code)) set.set(size_t(code));
    mInjected = set;
    mInjectedModifiers = modifiers;
  }
  void stopInjecting() { mInjected.reset(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: record(*static_cast<QKeyEvent*>(event)); break;
      case QEvent::ApplicationDeactivate: forget(); break;
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) forget();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void record(const QKeyEvent& e) {
    const quint32 scan = e.nativeScanCode();
    if (e.type() == QEvent::KeyPress) {
      const int code = CodeOfKeyEvent(e);
      if (code == NoKey) return;
      mHeld.set(size_t(code));
      // The release of a shifted key may report another Qt key than its
      // press did; the scan code ties the two together.
      if (scan != 0) mCodeOfScan.insert(scan, code);
      return;
    }
    if (e.isAutoRepeat()) return;
    if (scan != 0) {
      if (auto it = mCodeOfScan.find(scan); it != mCodeOfScan.end()) {
        mHeld.reset(size_t(*it));
        mCodeOfScan.erase(it);
      }
    }
    const int code = CodeOfKeyEvent(e);
    if (code != NoKey) mHeld.reset(size_t(code));
  }

  void forget() {
    mHeld.reset();
    mCodeOfScan.clear();
  }

  KeySet mHeld;
  QHash<quint32, int> mCodeOfScan;
  std::optional<KeySet> mInjected;
  Qt::KeyboardModifiers mInjectedModifiers;
  std::optional<X11Keys> mX11;
};

// Made on first use, owned by the application; without one there is no
// state (nothing is held unless a test injects it).
KeyState* state() {
  static QPointer<KeyState> theState;
  if (!theState && QCoreApplication::instance()) {
    theState = new KeyState();
    theState->setParent(QCoreApplication::instance());
  }
  return theState;
}

}  // namespace

QString KeyName(int code) {
  const Table::Key* key = Table::byCode(code);
  return key ? QString::fromLatin1(key->name) : QString();
}

int KeyCode(const QString& name) {
  for (const Table::Key& key : Table::keys())
    if (name.compare(QLatin1String(key.name), Qt::CaseInsensitive) == 0) return key.code;
  return NoKey;
}

bool AsyncKeyDown(int code) {
  KeyState* s = state();
  return s && s->isDown(code);
}

namespace {
bool modifierDown(Qt::KeyboardModifier m) {
  KeyState* s = state();
  return s && s->modifiers().testFlag(m);
}
}  // namespace

bool AsyncShiftKey() { return modifierDown(Qt::ShiftModifier); }
bool AsyncControlKey() { return modifierDown(Qt::ControlModifier); }
bool AsyncOptionKey() { return modifierDown(Qt::AltModifier); }
bool AsyncCommandKey() { return modifierDown(Qt::MetaModifier); }

int CodeOfKeyEvent(const QKeyEvent& event) {
  const int code = Table::codeForQtKey(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
  return code < 0 ? NoKey : code;
}

QString KeyText(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    default: return event.text();
  }
}

void StartWatching() { state(); }

void InjectHeldKeys(std::initializer_list<int> codes, Qt::KeyboardModifiers modifiers) {
  if (KeyState* s = state()) s->inject(codes, modifiers);
}

void StopInjecting() {
  if (KeyState* s = state()) s->stopInjecting();
}

}  // namespace Keyboard
