#include "ui/menus/EditActions.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <array>

namespace {

enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

struct EditItem {
  const char* name;
  Command command;
};

constexpr std::array kItems{
    EditItem{"EditUndo", Command::Undo},   EditItem{"EditCut", Command::Cut},
    EditItem{"EditCopy", Command::Copy},   EditItem{"EditPaste", Command::Paste},
    EditItem{"EditClear", Command::Clear}, EditItem{"EditSelectAll", Command::SelectAll},
};

const EditItem* itemNamed(const QString& name) {
  for (const EditItem& item : kItems)
    if (name.compare(QLatin1String(item.name), Qt::CaseInsensitive) == 0) return &item;
  return nullptr;
}

bool clipboardHasText() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data && data->hasText();
}

// A password field shows no text, so it gives none away.
bool lineCanAct(const QLineEdit& line, Command command) {
  const bool open = line.echoMode() == QLineEdit::Normal;
  switch (command) {
    case Command::Undo: return !line.isReadOnly() && line.isUndoAvailable();
    case Command::Cut: return open && !line.isReadOnly() && line.hasSelectedText();
    case Command::Copy: return open && line.hasSelectedText();
    case Command::Paste: return !line.isReadOnly() && clipboardHasText();
    case Command::Clear: return !line.isReadOnly() && line.hasSelectedText();
    case Command::SelectAll: return !line.text().isEmpty();
  }
  return false;
}

void lineAct(QLineEdit& line, Command command) {
  switch (command) {
    case Command::Undo: line.undo(); return;
    case Command::Cut: line.cut(); return;
    case Command::Copy: line.copy(); return;
    case Command::Paste: line.paste(); return;
    case Command::Clear: line.del(); return;
    case Command::SelectAll: line.selectAll(); return;
  }
}

// QTextEdit and QPlainTextEdit offer the same commands.
template <class Edit>
bool documentCanAct(const Edit& edit, Command command) {
  const bool selected = edit.textCursor().hasSelection();
  switch (command) {
    case Command::Undo: return !edit.isReadOnly() && edit.document()->isUndoAvailable();
    case Command::Cut: return !edit.isReadOnly() && selected;
    case Command::Copy: return selected;
    case Command::Paste: return edit.canPaste();
    case Command::Clear: return !edit.isReadOnly() && selected;
    case Command::SelectAll: return !edit.document()->isEmpty();
  }
  return false;
}

template <class Edit>
void documentAct(Edit& edit, Command command) {
  switch (command) {
    case Command::Undo: edit.undo(); return;
    case Command::Cut: edit.cut(); return;
    case Command::Copy: edit.copy(); return;
    case Command::Paste: edit.paste(); return;
    case Command::Clear: {
      QTextCursor cursor = edit.textCursor();
      cursor.removeSelectedText();
      edit.setTextCursor(cursor);
      return;
    }
    case Command::SelectAll: edit.selectAll(); return;
  }
}

// Asks, and when `act` is set also does; false when nothing can act.
bool apply(const QString& name, QWidget* focus, bool act) {
  const EditItem* item = itemNamed(name);
  if (!item || !focus) return false;
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    if (!lineCanAct(*line, item->command)) return false;
    if (act) lineAct(*line, item->command);
    return true;
  }
  if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
    if (!documentCanAct(*rich, item->command)) return false;
    if (act) documentAct(*rich, item->command);
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    if (!documentCanAct(*plain, item->command)) return false;
    if (act) documentAct(*plain, item->command);
    return true;
  }
  return false;
}

}  // namespace

bool EditActions::IsEditItem(const QString& name) { return itemNamed(name) != nullptr; }

bool EditActions::Available(const QString& name, QWidget* focus) { return apply(name, focus, false); }

bool EditActions::Run(const QString& name, QWidget* focus) { return apply(name, focus, true); }
