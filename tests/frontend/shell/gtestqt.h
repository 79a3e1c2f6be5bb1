// Readable Qt strings in GoogleTest failure messages.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must sit in Qt's own namespace when
// Qt is built inside one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
// For example, {"a", "b"} prints as { "a" "b" }, and an empty list as { }.
inline void PrintTo(const QStringList& list, std::ostream* out) {
  *out << '{';
  for (const QString& text : list) *out << " \"" << text.toStdString() << '"';
  *out << " }";
}
QT_END_NAMESPACE
