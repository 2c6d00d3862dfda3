#include "common/RuntimeException.h"

#include <QStringList>

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

RuntimeException::RuntimeException(QString message, int errorNumber)
    : Message(std::move(message)), ErrorNumber(errorNumber) {
  // Only the raw addresses are kept here; naming them is left to Stack(),
  // which most errors never need.
  void* frames[48];
  const int n = backtrace(frames, 48);
  mFrames.assign(frames, frames + n);
  mWhat = Message.toUtf8();
}

const char* RuntimeException::what() const noexcept { return mWhat.constData(); }

QStringList RuntimeException::Stack() const {
  QStringList lines;
  if (mFrames.empty()) return lines;
  char** symbols = backtrace_symbols(mFrames.data(), int(mFrames.size()));
  if (!symbols) return lines;
  for (size_t i = 1; i < mFrames.size(); ++i) {  // frame 0 is this constructor
    QString line = QString::fromLocal8Bit(symbols[i]);
    // "binary(mangled+0x12) [0x...]": demangle the name in the brackets.
    const qsizetype open = line.indexOf(u'(');
    const qsizetype plus = line.indexOf(u'+', open);
    if (open >= 0 && plus > open + 1) {
      const QByteArray mangled = line.mid(open + 1, plus - open - 1).toLatin1();
      int status = 0;
      char* name = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
      if (status == 0 && name) line = QString::fromLocal8Bit(name);
      std::free(name);
    }
    lines << line;
  }
  std::free(symbols);
  return lines;
}
