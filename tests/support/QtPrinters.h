#pragma once
// Lets GoogleTest show Qt texts as readable UTF-8 in failure messages instead
// of a dump of UTF-16 code units. Every test file gets it through the test
// programs' precompiled header.
#include <QString>
#include <QStringView>
#include <ostream>

inline void PrintTo(QStringView text, std::ostream* os) { *os << '"' << text.toUtf8().toStdString() << '"'; }

inline void PrintTo(const QString& text, std::ostream* os) { PrintTo(QStringView(text), os); }
