#pragma once

#include <QString>

#include <optional>

namespace state {

// A setting that is unset, a number, or whatever text the player left in its place.
// It is held in the form in which the settings file stores it.
class Value {
public:
    Value() = default;
    Value(int number) : text_(QString::number(number)) {}
    Value(double number);
    Value(QString text) : text_(std::move(text)) {}

    const QString& text() const { return text_; }

    // Unset counts as 0 and the text "3" as 3; fractions and other texts are no whole number.
    std::optional<int> wholeNumber() const;

private:
    QString text_;
};

// The number at the start of a text, blanks ignored, or 0 if there is none. One too large is infinite.
double leadingNumber(const QString& text);

} // namespace state
