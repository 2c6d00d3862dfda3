#include "ui/controls/TexAreaSearch.h"

#include "platform/keyboard/Keyboard.h"
#include "ui/ThemedBevelButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

constexpr int kHeight = 22;

// The text area's plain text and selection, the same UTF-16 positions for
// both kinds of text area.
QString textOf(QWidget* area) {
  if (auto* t = qobject_cast<QTextEdit*>(area)) return t->toPlainText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(area)) return p->toPlainText();
  return {};
}

QTextCursor cursorOf(QWidget* area) {
  if (auto* t = qobject_cast<QTextEdit*>(area)) return t->textCursor();
  if (auto* p = qobject_cast<QPlainTextEdit*>(area)) return p->textCursor();
  return {};
}

void setCursorOf(QWidget* area, const QTextCursor& c) {
  if (auto* t = qobject_cast<QTextEdit*>(area)) t->setTextCursor(c);
  if (auto* p = qobject_cast<QPlainTextEdit*>(area)) p->setTextCursor(c);
}

ThemedBevelButton* arrowButton(QWidget* parent, const QString& caption) {
  auto* b = new ThemedBevelButton(parent);
  b->setCaption(caption);
  QFont font = b->font();
  font.setPointSize(11);
  b->setFont(font);
  return b;
}

}  // namespace

std::function<void()>& TexAreaSearch::Beep() {
  static std::function<void()> beep = [] { QApplication::beep(); };
  return beep;
}

TexAreaSearch::TexAreaSearch(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  mSearch = new QLineEdit(this);
  mSearch->installEventFilter(this);
  mNext = arrowButton(this, QString::fromUtf8("\u25BC"));
  mPrevious = arrowButton(this, QString::fromUtf8("\u25B2"));
  connect(mNext, &ThemedBevelButton::Action, this, &TexAreaSearch::searchnext);
  connect(mPrevious, &ThemedBevelButton::Action, this, &TexAreaSearch::searchprevious);
  resize(260, kHeight);
  layoutChildren();
}

// The field keeps the width the host gives less 45; the buttons keep their
// distance from the right edge.
void TexAreaSearch::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutChildren();
}

void TexAreaSearch::layoutChildren() {
  const int w = width();
  mSearch->setGeometry(0, 0, w - 45, kHeight);
  mNext->setGeometry(w - 42, 0, 18, kHeight);
  mPrevious->setGeometry(w - 21, 0, 19, kHeight);
}

bool TexAreaSearch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mSearch && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (Keyboard::AsyncShiftKey())
        searchprevious();
      else
        searchnext();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TexAreaSearch::select(qsizetype start, qsizetype length) {
  QTextCursor c = cursorOf(aTextfield);
  c.setPosition(static_cast<int>(start));
  c.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
  setCursorOf(aTextfield, c);
}

void TexAreaSearch::searchnext() {
  if (!aTextfield) return;
  const QString needle = mSearch->text();
  const QString text = textOf(aTextfield);
  const qsizetype s = cursorOf(aTextfield).selectionStart();
  const qsizetype found =
      (needle.isEmpty() || s + 1 >= text.size()) ? -1 : text.indexOf(needle, s + 1, Qt::CaseInsensitive);
  if (found < 0) {
    Beep()();
    return;
  }
  select(found, needle.size());
}

void TexAreaSearch::searchprevious() {
  if (!aTextfield) return;
  const QString needle = mSearch->text();
  const QString text = textOf(aTextfield);
  const qsizetype s = cursorOf(aTextfield).selectionStart();
  qsizetype best = -1;
  if (!needle.isEmpty()) {
    for (qsizetype at = text.indexOf(needle, 0, Qt::CaseInsensitive); at >= 0 && at < s;
         at = text.indexOf(needle, at + 1, Qt::CaseInsensitive))
      best = at;
  }
  if (best < 0) {
    Beep()();
    return;
  }
  select(best, needle.size());
}
