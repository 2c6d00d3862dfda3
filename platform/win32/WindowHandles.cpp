#include "platform/win32/WindowHandles.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace Win32 {
namespace {

// The handle is kept on the widget itself, so nothing has to be removed when
// the widget goes; the table's weak pointer then simply reads as null.
constexpr char kProperty[] = "qh_native_handle";

QHash<HWND, QPointer<QWidget>>& table() {
  static QHash<HWND, QPointer<QWidget>> handles;
  return handles;
}

HWND& lastHandle() {
  static HWND last = 0x10000;
  return last;
}

}  // namespace

HWND HandleOf(QWidget* widget) {
  if (!widget) return 0;
  const QVariant known = widget->property(kProperty);
  if (known.isValid()) return HWND(known.toLongLong());
  // Like real window handles: non-zero and a multiple of four.
  const HWND handle = (lastHandle() += 4);
  widget->setProperty(kProperty, qint64(handle));
  auto& handles = table();
  // Forget the handles of windows that are gone before adding one.
  handles.removeIf([](const auto& entry) { return entry.value().isNull(); });
  handles.insert(handle, widget);
  return handle;
}

HWND DesktopHandle() {
  static const HWND desktop = (lastHandle() += 4);
  return desktop;
}

QWidget* WidgetOf(HWND handle) {
  if (handle == 0) return nullptr;
  return table().value(handle).data();
}

}  // namespace Win32
