#pragma once
// The beta debug console: shows the beta log while beta debug mode is on.
// Closing it ends beta debug mode.
#include "common/LiveCounter.h"

#include <QColor>
#include <QWidget>

class ConsoleTextArea;

class BetaDebugConsole final : public QWidget, public LiveCounter<BetaDebugConsole> {
  Q_OBJECT
 public:
  // The single console, created (not shown) on first use.
  static BetaDebugConsole* instance();
  // The console if it exists; never creates it.
  static BetaDebugConsole* existing();

  // Appends "[HH:mm:ss] " + text in the colour unless paused.
  void Log(const QString& text, const QColor& colour);
  // Switches beta debug mode off (the watchdog keeps ticking, silently).
  void Event_Close();

  // While true, new lines are dropped.
  bool Paused = false;
  ConsoleTextArea* TextArea = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  BetaDebugConsole();
  ~BetaDebugConsole() override;
};
