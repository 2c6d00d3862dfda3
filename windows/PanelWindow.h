#pragma once
// What the single-panel tool windows (debug consoles, script errors) share:
// one panel filling the window, and the one window of each kind, made on
// first use and forgotten when it is destroyed.
#include <QPointer>
#include <QSize>
#include <QString>

class QWidget;

namespace PanelWindow {

// Gives the window its title and first size and lets the panel fill it.
void Fill(QWidget& window, QWidget* panel, const QString& title, QSize size);

// The one window of kind W, or nothing.
template <typename W>
QPointer<W>& The() {
  static QPointer<W> window;
  return window;
}

}  // namespace PanelWindow
