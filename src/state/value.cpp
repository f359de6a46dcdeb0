/*
 * Converts numbers to the text a setting is stored as, and reads numbers back out of such text.
 */
#include "state/value.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace state {

Value::Value(double number) : text_(QString::number(number, 'f', QLocale::FloatingPointShortest)) {}

std::optional<int> Value::wholeNumber() const
{
    if (text_.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = text_.toDouble(&isNumber);
    // The range is checked before the cast, which is undefined for a double outside int. NaN fails
    // the floor comparison and infinity the range.
    if (!isNumber || number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([Ee][+-]?[0-9]+)?)");
    return number.match(QString(text).remove(' ').remove('\t')).captured().toDouble();
}

} // namespace state
