#include "ui/ToolTip2.h"

#include "common/RuntimeException.h"

void ToolTip2::setTitle(const QString& title) {
  if (title.size() > 100)
    throw UnsupportedFormatException(QStringLiteral("Tooltip titles hold at most 100 characters"));
  mTitle = title;
}

void ToolTip2::setText(const QString& text) { mText = text; }
