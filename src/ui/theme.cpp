#include "ui/theme.h"

#include "ui/font.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QToolTip>
#include <QTranslator>

namespace ui {
namespace {

class FixedStyle final : public QProxyStyle {
public:
    FixedStyle() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* details) const override
    {
        switch (hint) {
        case SH_LineEdit_PasswordCharacter:
            return '?';
        case SH_DialogButtonLayout:
            return QDialogButtonBox::WinLayout;
        case SH_MenuBar_AltKeyNavigation: // a bare Alt would take the focus from the game
        case SH_ScrollBar_ContextMenu:    // it would run an event loop that the Toolkit knows nothing of
        case SH_LineEdit_PasswordMaskDelay:
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_MessageBox_TextInteractionFlags:
        case SH_ComboBox_Popup:
            return 0;
        default:
            return QProxyStyle::styleHint(hint, option, widget, details);
        }
    }

    // The menu bar's height is fixed, and Qt hides every title that a taller font makes outgrow it.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_MenuBarItem)
            size.setHeight(widget->height());
        return size;
    }
};

QPalette lightPalette(const QColor& accent)
{
    const QColor grey(240, 240, 240);
    QPalette palette(grey, grey);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

// For the text boxes' own context menus.
void installSpanishTexts()
{
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
}

} // namespace

void applyTheme(const QColor& accent)
{
    QApplication::setStyle(new FixedStyle);
    QApplication::setPalette(lightPalette(accent));
    QApplication::setFont(Font{}.resolve());
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    QToolTip::setPalette(lightPalette(accent));
    installSpanishTexts();
}

} // namespace ui
