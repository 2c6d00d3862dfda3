// The manager's script error reports: a short text for the script's author
// (through Trace) and a block for diagnosis (the debug log, category IPT).
#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "script/IptError.h"
#include "script/IptManager.h"
#include "script/IptTokenList.h"
#include "script/IptUtil.h"

namespace {

constexpr int kIptCategory = int(Globals::DebugCat::IPT);
constexpr std::int64_t kExcerptWidth = 80;
constexpr qsizetype kSourceShown = 200;
const QString kEol = QString::fromLatin1(IptConstants::kLineEnd);
const QString kIndent = QStringLiteral("       ");

QString sourceLine(const QByteArray& script) {
  const QList<uint> chars = QString::fromUtf8(script).toUcs4();
  if (chars.size() <= kSourceShown) return QString::fromUtf8(script);
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), kSourceShown) + QStringLiteral("...");
}

QString indentContinuation(QString excerpt) { return excerpt.replace(kEol, kEol + kIndent); }

IptTokenList* topList(const IptManager& manager) {
  if (manager.callStack.empty()) return nullptr;
  IptToken* top = manager.callStack.back().get();
  return top->tokenType() == IptConstants::TokenList ? static_cast<IptTokenList*>(top) : nullptr;
}

// The excerpt of a list's own source at a script-wide byte offset.
QString listExcerpt(const IptTokenList& list, std::int64_t offset) {
  const std::int64_t inList = offset - list.characterOffsetCompensation;
  return IptManager::highlightSource(QString::fromUtf8(list.sourceScript),
                                     IptManager::charOffset(list.sourceScript, inList), kExcerptWidth);
}

}  // namespace

std::int64_t IptManager::charOffset(const QByteArray& text, std::int64_t byteOffset) {
  if (byteOffset <= 0) return byteOffset;
  if (byteOffset >= text.size()) {
    return QString::fromUtf8(text).toUcs4().size() + (byteOffset - text.size());
  }
  return QString::fromUtf8(text.left(qsizetype(byteOffset))).toUcs4().size();
}

std::int64_t IptManager::lastIndexOfStr(const QString& text, const QString& find) {
  if (text.isEmpty() || find.isEmpty()) return -1;
  const QList<uint> hay = text.toUcs4();
  const QList<uint> needle = find.toUcs4();
  std::int64_t last = -1;
  for (qsizetype i = 0; i + needle.size() <= hay.size(); ++i) {
    if (std::equal(needle.begin(), needle.end(), hay.begin() + i)) last = i;
  }
  return last;
}

QString IptManager::highlightSource(const QString& script, std::int64_t position, std::int64_t width) {
  if (position == -1) return {};
  QString normalized = script;
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QList<uint> chars = normalized.toUcs4();
  const std::int64_t length = chars.size();
  position = std::clamp<std::int64_t>(position, 0, length);

  std::int64_t start = 0;
  std::int64_t lineStart = 0;
  std::int64_t lineLength = 0;
  for (;;) {
    std::int64_t end = start;
    while (end < length && chars[end] != '\n') ++end;
    if (position <= end || end >= length) {
      lineStart = start;
      lineLength = end - start;
      break;
    }
    start = end + 1;
  }
  std::int64_t column = position - lineStart;
  std::int64_t first = 0;
  std::int64_t last = lineLength;
  QString prefix;
  QString suffix;
  if (lineLength > 2 * width) {
    first = column - width;
    last = column + width;
    if (first < 0) {
      last -= first;
      first = 0;
    }
    if (last > lineLength) {
      first = std::max<std::int64_t>(0, first - (last - lineLength));
      last = lineLength;
    }
    column -= first;
    if (first > 0) {
      prefix = QStringLiteral("...");
      column += 3;
    }
    if (last < lineLength) suffix = QStringLiteral("...");
  }
  const QString line = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + lineStart + first),
                                         qsizetype(last - first));
  return prefix + line + suffix + kEol + QString(qsizetype(column), QLatin1Char(' ')) + QLatin1Char('^');
}

QString IptManager::scriptContextDisplay() const {
  IptTokenList* list = topList(*this);
  if (!list) return {};
  return listExcerpt(*list, runningOffset());
}

std::int64_t IptManager::runningOffset() const {
  IptTokenList* list = topList(*this);
  if (!list) return -1;
  if (IptRef<IptToken> current = list->getCurrentToken()) return current->scriptCharacterOffset;
  return list->scriptCharacterOffset;
}

QString IptManager::friendlyHint(const QString& message) {
  if (message.isEmpty()) return {};
  auto has = [&message](const char* pattern) { return message.contains(QLatin1String(pattern), Qt::CaseInsensitive); };
  if (has("End of string not found")) {
    return QStringLiteral(
        "An opening quote was never closed. The caret (^) points at the offending \" -- look for where you meant to "
        "close it.");
  }
  if (has("unexpected '}'")) {
    return QStringLiteral("An extra } was found with no matching {. Check brace nesting around the caret (^).");
  }
  if (has("']' without a matching '['")) {
    return QStringLiteral("An extra ] was found with no matching [. Check bracket nesting around the caret (^).");
  }
  if (has("Unexpected character")) {
    return QStringLiteral(
        "An unexpected character appeared (often a typo, or a non-printable character pasted from elsewhere).");
  }
  if (has("Cannot pop from an empty stack") || has("Unable to pop token, the stack is empty")) {
    return QStringLiteral(
        "A command tried to read a value but the stack was empty. The command before this consumed more values than "
        "were pushed.");
  }
  // Before the stack-depth row, whose pattern this message also contains.
  if (has("Max call stack depth of")) {
    return QStringLiteral(
        "The script called itself too many times (likely infinite recursion). Look for an EXEC that calls the same "
        "block unconditionally.");
  }
  if (has("Stack depth of")) {
    return QStringLiteral("The stack is full. A loop probably pushes values that nothing pops.");
  }
  if (has("Expected ") && has("Got ")) {
    return QStringLiteral(
        "A command expected one type of value but got another. Check that you're pushing the right kind of value "
        "(string vs integer vs array vs hash).");
  }
  if (has("Argument type mismatch") || has("Type mismatch or incompatible data type")) {
    return QStringLiteral(
        "Wrong type passed to a command. Check the command's documentation for the expected argument "
        "types.");
  }
  if (has("Variable '")) {
    return QStringLiteral(
        "The variable holds the wrong kind of value for this command. Check what was last assigned to it.");
  }
  if (has("Array index") || has("Out of bounds: index") || has("Attempted to fetch nonexistant array item") ||
      has("You requested element #")) {
    return QStringLiteral(
        "An array index reached past the end. Remember some commands use 1-based indexing (ARRAYSEARCH returns 0 = "
        "not found).");
  }
  if (has("Bad GREPSTR search pattern")) {
    return QStringLiteral("The regex pattern has a syntax error. Check escapes and parentheses.");
  }
  return {};
}

void IptManager::outputError(const QByteArray& script, const IptError& error, std::int64_t compensation) {
  const QString scriptText = QString::fromUtf8(script);
  QString message = error.Message;
  QString excerpt;
  if (error.characterOffset != -1) {
    const std::int64_t byteP = error.characterOffset - compensation;
    if (IptTokenList* list = topList(*this)) excerpt = listExcerpt(*list, byteP);
    std::int64_t p = charOffset(script, byteP);
    QString prefix = QStringLiteral("At character %1: ").arg(p);
    if (error.Message.contains(QLatin1String("End of string not found"), Qt::CaseInsensitive) && !script.isEmpty()) {
      const std::int64_t q = lastIndexOfStr(scriptText, QStringLiteral("\""));
      if (q >= 0) {
        prefix =
            QStringLiteral("Unclosed quote opened at character %1 (parser ran out of script at %2): ").arg(q).arg(p);
        p = q;
      }
    }
    if (excerpt.isEmpty() && !script.isEmpty()) excerpt = highlightSource(scriptText, p, kExcerptWidth);
    message = prefix + kEol + error.Message + kEol + excerpt;
  }
  const QString hint = friendlyHint(error.Message);
  if (!hint.isEmpty()) message += kEol + QStringLiteral("Hint: ") + hint;

  QStringList block;
  block << QStringLiteral("--- IPT ERROR ---") << QStringLiteral("scope: ") + scopeText()
        << QStringLiteral("class: ") + IptUtil::className(error) << QStringLiteral("msg:   ") + error.Message
        << QStringLiteral("char:  %1 (compensation=%2)").arg(error.characterOffset).arg(compensation);
  if (!callStack.empty()) block << QStringLiteral("item:  ") + IptUtil::className(*callStack.back());
  if (!excerpt.isEmpty()) block << QStringLiteral("ctx:   ") + indentContinuation(excerpt);
  if (!script.isEmpty()) block << QStringLiteral("src:   ") + sourceLine(script);
  block << QStringLiteral("------------------");

  traceMessage(message);
  debugLogCat(kIptCategory, block.join(kEol), 0xFF6060);
}

void IptManager::outputRuntimeException(const RuntimeException& error, const QByteArray& script, const QString& site) {
  QStringList block;
  block << QStringLiteral("--- IPT RUNTIME EXCEPTION ---") << QStringLiteral("site:  ") + site
        << QStringLiteral("scope: ") + scopeText() << QStringLiteral("class: ") + IptUtil::className(error)
        << QStringLiteral("msg:   ") + error.Message;
  if (!callStack.empty()) block << QStringLiteral("item:  ") + IptUtil::className(*callStack.back());
  const QString context = scriptContextDisplay();
  if (!context.isEmpty()) block << QStringLiteral("ctx:   ") + indentContinuation(context);
  if (!script.isEmpty()) block << QStringLiteral("src:   ") + sourceLine(script);
  block << QStringLiteral("-----------------------------");
  const QString text = block.join(kEol);
  traceMessage(text);
  debugLogCat(kIptCategory, text, 0xFF3030);
  debugLogCat(kIptCategory, QStringLiteral("IPT runtime exception at %1: %2").arg(site, error.Message), 0xFF3030);
}
