/*
 * Drives a whole Game with random input from one seed. The constructor prepares a random desktop
 * and settings file; play() then starts the program and alternates one act() with one check by the
 * Referee. act() picks a window and hands it to the mouse, keyboard, menu, close box or clock. All
 * choices draw from random_ through below(), so adding, dropping or reordering a draw changes what
 * every seed plays from there on.
 */
#include "random_play/monkey.h"

#include <QApplication>
#include <QTest>

namespace test {

Monkey::Monkey(unsigned seed, Tally& tally) : random_(seed), tally_(tally), game_(seed)
{
    prepareDesktop();
    // The callback keeps this, so the Monkey must stay where it was built.
    game_.boxes.meanwhile = [this] {
        if (oneIn(3))
            passTime();
        game_.boxes.sayYes = !oneIn(3);
    };
}

void Monkey::play(int events)
{
    // Made before the start, so that it knows the settings file as it was before the program could
    // change it.
    Referee referee(game_, tally_);
    game_.app.start();
    settle();
    for (int event = 0; event < events && !game_.ended && !testing::Test::HasFailure(); ++event) {
        act();
        ++tally_.events;
        referee.check();
    }
}

int Monkey::below(int bound)
{
    // The bound must be at least 1, so anyOf() must not be given an empty list. The standard
    // leaves the distribution's algorithm open, so a seed may play differently with another
    // standard library.
    return std::uniform_int_distribution(0, bound - 1)(random_);
}

void Monkey::prepareDesktop()
{
    FakeDesktop& desktop = game_.desktop;
    desktop.fontInstalled = !oneIn(4);
    desktop.online = oneIn(2);
    writePicture(desktop.picturesFolder({}) + "/good.bmp", Qt::cyan);
    writeFile(desktop.picturesFolder({}) + "/bad.jpg", "no picture");
    // One run in 15 finds a folder where the file should be. Of the others, one in eight finds
    // nothing there.
    if (oneIn(15))
        QDir().mkdir(desktop.settingsFile());
    else if (!oneIn(8))
        writeFile(desktop.settingsFile(), mangledSettings());
}

QByteArray Monkey::mangledSettings()
{
    QByteArray bytes;
    const bool sound = oneIn(2);
    // Half of the files are well formed, with 16 lines of plausible values. The rest have 0 to 21
    // lines, in which about one in six is odd text and one in six random bytes.
    for (int line = 0, count = sound ? 16 : below(22); line < count; ++line) {
        if (sound || !oneIn(3))
            bytes += line == state::ConfFondo ? "" : anyOf(std::array{"0", "0", "0", "1", "1", "2"});
        else if (oneIn(2))
            bytes += oddText().toUtf8();
        else
            std::generate_n(std::back_inserter(bytes), below(30),
                            [this] { return static_cast<char>(below(256)); });
        bytes += sound ? "\r\n" : anyOf(std::array{"\r\n", "\n", "\r"});
    }
    return bytes;
}

QString Monkey::oddText()
{
    const QString pictures = game_.desktop.picturesFolder({});
    return anyOf(QStringList{"sol", "el niño ", " a", "straße", "¿Qué?", "<b>A&B", "[*]", "🙂🙂",
                             "a\r\nb", "1E999", "-3a", "2.5", "25", "/", pictures, pictures + "/good.bmp",
                             pictures + "/bad.jpg", QString(300, 'W')});
}

void Monkey::act()
{
    // An open pop-up takes the input before any window does.
    if (QWidget* popUp = QApplication::activePopupWidget())
        return actOnPopUp(*popUp);

    // Mostly the window that takes input, but disabled ones get their share.
    const auto windows = openWindows(game_.app);
    OpenWindow target = anyOf(windows);
    // With one of two windows disabled, it is still the target after four picks in 1 case of 16.
    for (int retry = 0; retry < 3 && !target.window->takesInput(); ++retry)
        target = anyOf(windows);
    ++tally_.eventsByWindow[target.name];

    ui::Window& window = *target.window;
    const bool isGame = &window == game_.app.frmTrvQs.window();
    // 40% mouse, 40% keyboard, 5% menu and 4% close box; the rest, and whatever does not apply,
    // lets time pass. A lone window is closed only one time in 20 of those 4%, because a run ends
    // with its last window.
    const int choice = below(100);
    if (choice < 40)
        useMouse(window);
    else if (choice < 80)
        useKeyboard(window);
    else if (choice < 85 && isGame && window.takesInput())
        useMenu();
    else if (choice >= 96 && (windows.size() > 1 || oneIn(20)))
        pressCloseBox(window);
    else
        passTime();
}

void Monkey::actOnPopUp(QWidget& popUp)
{
    if (oneIn(5))
        return passTime();
    const Qt::Key key = anyOf(std::array{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape});
    QTest::keyPress(&popUp, key);
    settle();
}

void Monkey::useMouse(ui::Window& window)
{
    const QPoint point = targetIn(window);
    hover(window, point);
    if (oneIn(8))
        doubleClick(window, point);
    else
        click(window, point, oneIn(12) ? Qt::RightButton : Qt::LeftButton);
}

void Monkey::useKeyboard(ui::Window& window)
{
    const int choice = below(100);
    // Typing letters of the phrase itself lets some rounds be won; blind typing would seldom do
    // it.
    const QString& phrase = game_.state.Frase;
    if (choice < 30 && &window == game_.app.frmMenu.window())
        type(window, "0");
    else if (choice < 30 && !phrase.isEmpty())
        type(window, anyOf(phrase));
    else if (choice < 58)
        type(window, anyOf(QString("abcdefghijklmnñopqrstuvwxyz0011123456789!!!# á")));
    else if (choice < 76)
        type(window, "\n");
    else if (choice < 84)
        paste(window, oneIn(4) ? phrase.simplified() : oddText());
    else if (choice < 88)
        press(window, anyOf(std::array{Qt::Key_S, Qt::Key_A, Qt::Key_J, Qt::Key_H, Qt::Key_Z}),
              Qt::ControlModifier);
    else
        press(window, anyOf(std::array{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Escape,
                                       Qt::Key_Backspace, Qt::Key_Down, Qt::Key_Left, Qt::Key_Alt,
                                       Qt::Key_Menu, Qt::Key_F1, Qt::Key_F2}));
}

void Monkey::useMenu()
{
    game::MenusLayout& menus = game_.view().menus;
    choose(*anyOf(std::array{&menus.Pop1, &menus.Pop2, &menus.Pop3, &menus.Pop4, &menus.Pop5, &menus.Pop6,
                             &menus.Pop7, &menus.Pop8, &menus.Pop9, &menus.Pop9, &menus.Pop9, &menus.Pop0,
                             &menus.Pop11, &menus.iPlayer}));
}

void Monkey::passTime()
{
    if (oneIn(5))
        game_.clock.jump(2s);
    // The type is spelt out because 1ms and 2s differ in type and could not be deduced as one
    // array.
    game_.wait(anyOf(std::array<std::chrono::milliseconds, 6>{1ms, 50ms, 300ms, 2s, 2s, 60s}));
}

// Small controls would hardly ever be hit by chance.
QPoint Monkey::targetIn(ui::Window& window)
{
    if (&window == game_.app.frmTrvQs.window() && oneIn(8))
        return game_.view().lblQuit.placeInWindow().center();
    // The search also goes down into child windows, whose widgets must not be aimed at through
    // this one.
    QWidgetList widgets = window.qt().findChildren<QWidget*>();
    widgets.removeIf(
        [&](const QWidget* widget) { return !widget->isVisible() || widget->window() != &window.qt(); });
    const QWidget* widget = oneIn(3) ? &window.qt() : anyOf(widgets);
    // Keeps to the part inside the window and off its edge: in a window 100 wide, x runs from 1 to
    // 97.
    const QRect area = QRect(widget->mapTo(&window.qt(), QPoint()), widget->size())
                       & window.qt().rect().adjusted(1, 1, -2, -2);
    if (area.isEmpty())
        return window.qt().rect().center();
    // Drawn in a statement of its own, because the order in which arguments are evaluated is
    // unspecified and a seed must replay alike.
    const int x = below(area.width());
    return area.topLeft() + QPoint(x, below(area.height()));
}

} // namespace test
