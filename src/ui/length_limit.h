#pragma once

#include <QValidator>

namespace ui {

// Cuts typed or pasted text to a limit. QLineEdit's own limit would also cut what code sets, and can leave
// half an emoji behind.
class LengthLimit final : public QValidator {
public:
    // A limit of 0 is none.
    LengthLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    // Lets a text of this length stand even if it is over the limit; it cannot grow.
    void allow(qsizetype length) { allowed_ = length; }

    State validate(QString& text, int& caret) const override
    {
        const qsizetype excess = text.size() - qMax<qsizetype>(limit_, allowed_);
        if (limit_ == 0 || excess <= 0)
            return Acceptable;

        // What was just inserted ends at the caret.
        const qsizetype end = caret >= excess ? caret : text.size();
        qsizetype start = end - excess;
        if (start > 0 && text[start].isLowSurrogate())
            --start;
        text.remove(start, end - start);
        caret = static_cast<int>(start);
        return Acceptable;
    }

private:
    int limit_;
    qsizetype allowed_ = 0;
};

} // namespace ui
