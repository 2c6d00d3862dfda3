// Key routing of the main window: a key goes to the active room's macro and
// face keys, else into the chat input; Ctrl+Tab moves to the next tab.
#include "platform/keyboard/Keyboard.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace {

qint64 codeOf(const QString& key) { return key.isEmpty() ? 0 : qint64(key.at(0).unicode()); }

}  // namespace

bool Main::KeyDown(const QString& key, bool forward, Qt::KeyboardModifiers modifiers) {
  const std::shared_ptr<TheRoom> room = currentroom;
  if (room) {
    if (chatRoute.MacroKeys && chatRoute.MacroKeys(*room, codeOf(key))) return true;
    // A face key counts as taken for a forwarding caller; the chat input
    // still types the keypad digit.
    if (chatRoute.keydownface && chatRoute.keydownface(*room)) return forward;
  }
  return forward && KeyDownChat(key, modifiers);
}

bool Main::KeyDownChat(const QString& key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::ControlModifier) return false;
  const qint64 code = codeOf(key);
  switch (code) {
    case 31:
    case 30:
    case 9:
    case 29:
    case 28:
    case 13:
    case 3:
    case 8:
    case 127:
    case 27: return false;
    default:
      if (code <= 0) return false;
  }
  // Typing into a web page shown on a spot stays with the page: any focused
  // widget in the room view other than the room canvas is one of them.
  if (ChatEnvironment1) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused && focused != ChatEnvironment1->bg && ChatEnvironment1->isAncestorOf(focused)) return false;
  }
  if (Keyboard::AsyncOptionKey() || !TextField2) return false;
  show();
  raise();
  activateWindow();
  TextField2->setFocus(Qt::OtherFocusReason);
  TextField2->setCursorPosition(int(TextField2->text().size()));
  TextField2->insert(key);
  return true;
}

bool Main::TabTabs(const QString& key) {
  if (key != QStringLiteral("\t") || !Keyboard::AsyncControlKey() || !CustomTabPanelTabs1) return false;
  const qint64 value = CustomTabPanelTabs1->value();
  CustomTabPanelTabs1->setValue(value + 1 < CustomTabPanelTabs1->tabCount() ? value + 1 : 0);
  return true;
}

bool Main::Event_KeyDown(const QString& key) {
  if (TabTabs(key)) return true;
  if (key == QStringLiteral("\t") && !Keyboard::AsyncControlKey()) {
    QWidget* canvas = ChatEnvironment1 ? ChatEnvironment1->bg : nullptr;
    if (focusWidget() == TextField2.data() && canvas)
      canvas->setFocus(Qt::TabFocusReason);
    else if (TextField2)
      TextField2->setFocus(Qt::TabFocusReason);
    return true;
  }
  return KeyDown(key, true);
}

bool Main::Event_MouseWheel(int, int, int, int deltaY) {
  if (!Keyboard::AsyncControlKey()) return false;
  MenuItem* item = deltaY < 0 ? ZoomLarger() : ZoomSmaller();
  if (item) MenuDispatch::Choose(*item, this);
  return true;
}

void Main::keyPressEvent(QKeyEvent* event) {
  if (Event_KeyDown(Keyboard::KeyText(*event))) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void Main::wheelEvent(QWheelEvent* event) {
  const QPoint at = event->position().toPoint();
  const int units = event->angleDelta().y();
  if (!Keyboard::AsyncControlKey()) {
    mWheelRemainder = 0;
    event->ignore();
    return;
  }
  event->accept();
  if (units == 0) {
    // A pure tilt still counts as one event of delta 0.
    Event_MouseWheel(at.x(), at.y(), event->angleDelta().x(), 0);
    return;
  }
  // Touchpads report parts of a notch: they add up to whole steps rather
  // than each counting as one.
  mWheelRemainder += units;
  while (mWheelRemainder >= 120 || mWheelRemainder <= -120) {
    const int notch = mWheelRemainder > 0 ? 120 : -120;
    mWheelRemainder -= notch;
    Event_MouseWheel(at.x(), at.y(), event->angleDelta().x(), -notch / 120);
  }
}
