#include "windows/PanelWindow.h"

#include <QVBoxLayout>
#include <QWidget>

void PanelWindow::Fill(QWidget& window, QWidget* panel, const QString& title, QSize size) {
  window.setWindowTitle(title);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);
  window.resize(size);
}
