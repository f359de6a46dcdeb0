/*
 * Overloads PrintTo for three Qt types; GoogleTest picks the one that fits when an assertion
 * fails.
 */
#pragma once

#include <QColor>
#include <QString>

#include <gmock/gmock.h>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

// HexArgb includes the alpha, so colours that differ only in transparency print differently.
inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}
