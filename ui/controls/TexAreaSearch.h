#pragma once
// A find bar under a multi-line text area: a search field and the buttons
// "▼" (next) and "▲" (previous). Searches ignore letter case, start from the
// text area's selection, never wrap, and beep when nothing is found.
#include <QWidget>

#include <functional>

class QLineEdit;
class ThemedBevelButton;

class TexAreaSearch : public QWidget {
  Q_OBJECT
 public:
  explicit TexAreaSearch(QWidget* parent = nullptr);

  // The text area searched: a QTextEdit or a QPlainTextEdit, set by the
  // host. Without one, searches do nothing.
  QWidget* aTextfield = nullptr;

  [[nodiscard]] QLineEdit* search() const { return mSearch; }
  [[nodiscard]] ThemedBevelButton* BevelButton1() const { return mPrevious; }
  [[nodiscard]] ThemedBevelButton* BevelButton2() const { return mNext; }

  void searchnext();
  void searchprevious();

  // What "nothing found" sounds like; the system beep unless a test swaps it.
  static std::function<void()>& Beep();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutChildren();
  void select(qsizetype start, qsizetype length);

  QLineEdit* mSearch = nullptr;
  ThemedBevelButton* mNext = nullptr;
  ThemedBevelButton* mPrevious = nullptr;
};
