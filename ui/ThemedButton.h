#pragma once
// A push button drawn from the theme. Default answers Return and the keypad
// Enter, Cancel answers Esc (see Globals::DialogKey).
#include <QString>
#include <QWidget>

class ThemedButton : public QWidget {
  Q_OBJECT
 public:
  explicit ThemedButton(QWidget* parent = nullptr) : QWidget(parent) {}

  QString Caption;
  bool Default = false;
  bool Cancel = false;

  // Raises Action when the button is enabled; nothing when it is disabled.
  void Push();

 signals:
  void Action();
};
