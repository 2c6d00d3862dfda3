#include "common/Placeholders.h"

QString Strings::fillPlaceholders(QStringView text, std::initializer_list<QStringView> values) {
  const qsizetype count = qsizetype(values.size());
  const QStringView* value = values.begin();

  qsizetype extra = 0;
  for (const QStringView& v : values) extra += v.size();
  QString out;
  out.reserve(text.size() + extra);

  qsizetype copiedUpTo = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'%') continue;
    const char16_t digit = text[i + 1].unicode();
    if (digit < u'1' || digit > u'4') continue;
    const qsizetype index = digit - u'1';
    if (index >= count) continue;
    out.append(text.mid(copiedUpTo, i - copiedUpTo));
    out.append(value[index]);
    copiedUpTo = i + 2;
    ++i;  // the digit belongs to the placeholder just filled
  }
  out.append(text.mid(copiedUpTo));
  return out;
}
