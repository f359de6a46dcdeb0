#pragma once

#include "ui/caption.h"
#include "ui/font.h"
#include "ui/picture.h"
#include "ui/widget.h"

class QAbstractButton;

namespace ui {

struct ButtonStyle {
    QString text{};
    Font font{};
    Picture picture{};
    QColor back = Qt::white; // the caption is black or white, whichever reads better on it
    QString tooltip{};
};

// A push button with a coloured face. The mouse, Space and Enter press it.
class Button : public Widget {
public:
    Button(Surface& parent, Box box, const ButtonStyle& style);

    const QString& caption() const { return style_.text; }
    void setCaption(const QString& caption);

protected:
    QAbstractButton& button() const;
    const ButtonStyle& style() const { return style_; }
    Caption text(Align align) const;
    bool showsFocus() const;
    virtual void paint();

private:
    void fireClick(Control& /*target*/) override {} // the Qt button reports mouse and keys alike
    bool intercept(QEvent& event) override;
    QColor faceColour() const;

    ButtonStyle style_;
};

// A button that stays pressed in while it is checked.
class ToggleButton : public Button {
public:
    ToggleButton(Surface& parent, Box box, const ButtonStyle& style);

    bool isChecked() const;
    void setChecked(bool checked);

    // After every real change, by the player or by code.
    Event<> toggled;
};

// Checking one unchecks the other option buttons of its surface.
class OptionButton final : public ToggleButton {
public:
    OptionButton(Surface& parent, Box box, const ButtonStyle& style);
};

// A toggle that looks like a tick box with its caption beside it.
class CheckBox final : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

private:
    void paint() override;
};

} // namespace ui
