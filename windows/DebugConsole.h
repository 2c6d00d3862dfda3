#pragma once
// The debug console: a window that shows the debug log while debugging is
// switched on, each line stamped with the local time, categorized lines with
// their category's prefix and only for the categories switched on.
#include "common/LiveCounter.h"

#include <QColor>
#include <QWidget>

class ConsoleTextArea;

class DebugConsole final : public QWidget, public LiveCounter<DebugConsole> {
  Q_OBJECT
 public:
  // The single console, created (not shown) on first use.
  static DebugConsole* instance();
  // The console if it exists; never creates it.
  static DebugConsole* existing();

  // Appends "[HH:mm:ss] " + text in the colour while the main window's
  // DebugEnabled is on and the console is not paused.
  void Log(const QString& text, const QColor& colour);
  // Passes the category's prefix and the text to Log when DebugEnabled is on
  // and the category is switched on; numbers that are no category are
  // dropped.
  void LogCat(qint64 category, const QString& text, const QColor& colour);

  [[nodiscard]] bool IsCategoryEnabled(qint64 category) const;
  void SetCategoryEnabled(qint64 category, bool on);
  // The prefix of a debug category ("[USR] ", "[UI ] ", ...); empty for a
  // number that is none.
  [[nodiscard]] static QString CategoryPrefix(qint64 category);

  // While true, new lines are dropped.
  bool Paused = false;
  ConsoleTextArea* TextArea = nullptr;

 private:
  DebugConsole();
  ~DebugConsole() override;

  quint32 mCategoryFlags = ~0u;  // bit n-1 for category n
};
