#include "script/commands/TextCommands.h"

#include "common/FastBuffer.h"
#include "script/ArrayToken.h"
#include "script/IntegerToken.h"
#include "script/IptCollector.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptLimits.h"
#include "script/IptText.h"
#include "script/IptTextWriter.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/operators/IptOperands.h"

#include <QString>

namespace {

QByteArray popText(IptExecutionContext& context) { return context.stack->popType(IptConstants::String)->toString(); }

// Pops the source, the text to find and the replacement, and pushes the
// source with the first (or every) occurrence replaced.
void replaceIn(IptExecutionContext& context, bool all) {
  const QByteArray source = popText(context);
  const QByteArray find = popText(context);
  const QByteArray replacement = popText(context);
  QByteArray result = IptText::replaceFolded(source, find, replacement, all);
  context.chargeWork(0, std::int64_t(source.size()) + find.size() + result.size());
  IptOperands::pushText(context, std::move(result));
}

}  // namespace

void REPLACECommand::execute(IptExecutionContext& context) { replaceIn(context, false); }

void REPLACEALLCommand::execute(IptExecutionContext& context) { replaceIn(context, true); }

void NUMTOCHARCommand::execute(IptExecutionContext& context) {
  const std::int64_t code = context.stack->popType(IptConstants::Integer)->toInteger();
  QByteArray text;
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code >= 0 && code <= 0x10FFFF && !surrogate) {
    const char32_t point = char32_t(code);
    text = QString::fromUcs4(&point, 1).toUtf8();
  }
  IptOperands::pushText(context, std::move(text));
}

void CHARTONUMCommand::execute(IptExecutionContext& context) {
  const QByteArray text = popText(context);
  const QByteArray first = IptText::characters(text, 0, 1);
  std::int64_t code = 0;
  if (!first.isEmpty()) {
    const QList<uint> points = QString::fromUtf8(first).toUcs4();
    // A byte that starts no well-formed character stands for itself.
    code = first.size() == 1 || points.isEmpty() ? std::int64_t(uchar(first[0])) : std::int64_t(points[0]);
  }
  IptOperands::pushInteger(context, code);
}

void EXPLODECommand::execute(IptExecutionContext& context) {
  const QByteArray delimiter = popText(context);
  const QByteArray source = popText(context);
  std::vector<QByteArray> pieces;
  if (!source.isEmpty()) {
    if (delimiter.isEmpty()) {
      pieces.push_back(source);
    } else {
      qsizetype from = 0;
      for (;;) {
        const qsizetype at = source.indexOf(delimiter, from);
        if (std::int64_t(pieces.size()) >= IptLimits::kMaxArrayElements)
          throw IptError(QString::fromLatin1(IptLimits::kArrayTooLarge), -1);
        pieces.push_back(source.mid(from, at < 0 ? -1 : at - from));
        if (at < 0) break;
        from = at + delimiter.size();
      }
    }
  }
  const std::int64_t count = std::int64_t(pieces.size());
  IptCollector::makingRoom(count);
  context.chargeWork(count, source.size());
  auto array = makeIpt<ArrayToken>();
  array->items().reserve(pieces.size());
  for (QByteArray& piece : pieces) array->items().push_back(makeIpt<StringToken>(std::move(piece), -1));
  context.stack->Push(std::move(array));
}

void IMPLODECommand::execute(IptExecutionContext& context) {
  const QByteArray delimiter = popText(context);
  const IptRef<IptToken> array = context.stack->popType(IptConstants::Array);
  // The elements are read from a copy of the list: a variable element's
  // text is its current value's, and reading it changes nothing.
  const std::vector<IptRef<IptToken>> elements = static_cast<const ArrayToken&>(*array).items();
  FastBuffer joined(255);
  IptTextWriter writer(context.manager);
  for (const auto& element : elements) {
    const std::optional<QByteArray> text = IptOperands::chargedText(context, writer, element.get());
    if (!text) return;  // out of time: the run ends after this step
    IptText::checkLength(joined.LenB() + text->size() + delimiter.size());
    joined.AppendString(*text);
    joined.AppendString(delimiter);
  }
  if (!elements.empty()) joined.setBinaryLength(joined.LenB() - delimiter.size());
  context.chargeWork(std::int64_t(elements.size()), joined.LenB());
  IptOperands::pushText(context, joined.StringValue());
}
