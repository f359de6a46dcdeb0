/*
 * Checks the ui layer by itself, on a small Sample window instead of the game. The fixture holds a
 * manual clock, scripted message boxes, a toolkit and two forms, one of them for a second window.
 * count() ties events to one shared counter, so a test that connects several sources expects their
 * sum.
 */
#include "support/fakes.h"
#include "support/input.h"
#include "support/manual_clock.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace test {
namespace {

using namespace std::chrono_literals;

struct Sample final : ui::Window {
    explicit Sample(ui::Toolkit& toolkit, ui::Window* opener = nullptr) : Window(toolkit, {"", 3000, 3000})
    {
        if (opener)
            becomeDialogOf(*opener, {-90000, 300});
    }

    ui::Label label{surface(), {300, 300, 900, 495}, {}};
    // Lies exactly over the label, whose clicks have to get through it.
    ui::Shape shape{surface(), {300, 300, 900, 495}, {.border = Qt::transparent}};
    ui::TextBox box{surface(), {300, 1200, 2400, 450}, {.maxLength = 4}};
    ui::Button button{surface(), {300, 2100, 900, 450}, {}};
    ui::Timer timer{surface(), 10ms};
    // A weak_ptr to this shows when the window has been destroyed.
    std::shared_ptr<int> life = std::make_shared<int>();
};

struct Ui : testing::Test {
    Sample& open()
    {
        form.show(toolkit);
        settle();
        return *form.window();
    }

    void count(ui::Event<>& event)
    {
        event.connect([this] { ++events; });
    }

    int events = 0;
    ManualClock clock;
    ScriptedMessageBoxes boxes;
    ui::Toolkit toolkit{clock, boxes};
    // The forms come after the toolkit, so they are destroyed before it.
    ui::Form<Sample> form;
    ui::Form<Sample> dialog;
};

TEST_F(Ui, AWindowClosedUnderAMessageStopsAtOnceButIsFreedOnlyAfterItsHandlers)
{
    Sample& window = open();
    const std::weak_ptr<int> life = window.life;
    count(window.timer.ticked);
    window.timer.start();
    // Runs inside the click handler, while ask() waits for its answer. Starting the timer after
    // the close must not revive it, and settling must not free a window whose handler is still
    // running.
    boxes.meanwhile = [&] {
        window.close();
        window.timer.start();
        clock.advance(1s);
        settle();
        EXPECT_FALSE(life.expired());
    };
    window.button.clicked.connect([&] { window.ask("?"); });

    click(window.button);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(life.expired());
}

TEST_F(Ui, TheProgramEndsWithItsLastWindowButNotBetweenTwo)
{
    count(toolkit.lastWindowClosed);
    open().close();
    // Nothing settles between the close and this opening, so the moment without a window must pass
    // unnoticed.
    open();
    EXPECT_EQ(events, 0);
    pressCloseBox(*form.window());
    EXPECT_EQ(events, 1);
}

TEST_F(Ui, ADialogDisablesItsOpenerWithoutChangingItsLookOrStoppingItsTimers)
{
    Sample& window = open();
    count(window.label.clicked);
    count(window.button.clicked);
    // Gives the Enter and the blank typed below a button to press, should they get through. The
    // picture is taken afterwards, so that the focus is part of it.
    window.button.setFocus();
    const QImage before = window.qt().grab().toImage();
    dialog.show(toolkit, &window);
    // The offset of -90000 would carry the dialog far off to the left, so it is limited.
    EXPECT_EQ(dialog.window()->position().x, 120);

    click(window.label);
    click(window.button);
    type(window, "\n ");
    pressCloseBox(window);
    ASSERT_TRUE(form.window());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(window.qt().grab().toImage(), before);

    count(window.timer.ticked);
    window.timer.start();
    clock.advance(10ms);
    pressCloseBox(*dialog.window());
    click(window.label);
    // One tick while the dialog was open and one click after it closed. The first two count()
    // calls are still in force, so any earlier click would have raised the sum.
    EXPECT_EQ(events, 2);
}

TEST_F(Ui, ATransparentLabelTakesQuickClicksThroughAShape)
{
    Sample& window = open();
    count(window.label.clicked);
    doubleClick(window.label);
    click(window.label, Qt::RightButton);
    // Both halves of the double click count, and the right button does not.
    EXPECT_EQ(events, 2);
}

TEST_F(Ui, TheFocusIsNotLostToAnotherWindow)
{
    Sample& window = open();
    window.box.setFocus();
    count(window.box.lostFocus);
    dialog.show(toolkit);
    dialog.window()->activate();
    settle();
    dialog.close();
    // Another window was active in between, yet the box has not reported a loss. Only the click on
    // a button of its own window takes the focus away.
    EXPECT_EQ(events, 0);
    click(window.button);
    EXPECT_EQ(events, 1);
}

TEST_F(Ui, ALengthLimitBindsThePlayerButNotTheCodeAndSplitsNoEmoji)
{
    Sample& window = open();
    count(window.box.changed);
    window.box.setFocus();
    // The emoji takes two UTF-16 units, so the text has 5. Cutting at the limit of 4 would leave
    // half of it, so it is dropped whole.
    paste(window, "abc🙂");
    EXPECT_EQ(window.box.text(), "abc");
    window.box.setText("abcdef");
    window.box.setText("abcdef");
    type(window, "g");
    EXPECT_EQ(window.box.text(), "abcdef");
    // One change from the paste and one from the first setText(). Setting the same text again and
    // the refused g report none.
    EXPECT_EQ(events, 2);
}

TEST_F(Ui, ACaptionOfAnySizeStaysInsideItsBox)
{
    const QRect box(20, 20, 120, 20);
    for (const QString& text : {QString("Ñg¿"), QString("<b>A&B</b> WWWWWWWW"), QString(5000, 'W')}) {
        QImage sheet(200, 60, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        const QImage blank = sheet;
        QPainter painter(&sheet);
        ui::Caption{text, ui::Font{"Arial Rounded MT Bold", 20.25, true}.resolve(), Qt::black,
                    ui::Align::centre}
            .paintLine(painter, box);
        EXPECT_NE(sheet, blank);
        // Wiping the box gives back the blank sheet only if nothing was painted outside it. The
        // check before this makes sure that something was painted at all.
        painter.fillRect(box, Qt::white);
        EXPECT_EQ(sheet, blank) << text.left(20).toStdString();
    }
}

TEST_F(Ui, TheMenuBarShowsItsTitlesInATallerFont)
{
    Sample& window = open();
    ui::Menu menu(window.surface(), "Ayuda");
    for (const char* family : {"Liberation Sans", "Quicksand"}) {
        // The font changes after the menu was added, so the bar has to lay itself out again for
        // the title to fit.
        window.menuBar().setFont(ui::Font{family}.resolve());
        settle();
        EXPECT_TRUE(window.menuBar().rect().contains(window.menuBar().actionGeometry(menu.qt().menuAction())))
            << family;
    }
}

TEST(MessageBoxes, EnterSaysYesAndEscapeSaysNo)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // show() blocks in an event loop of its own, so the key is queued beforehand and arrives
        // once the box is the active modal widget.
        QTimer::singleShot(0, [key] {
            QKeyEvent press(QEvent::KeyPress, key, {});
            QApplication::sendEvent(QApplication::activeModalWidget(), &press);
        });
        EXPECT_EQ(ui::SystemMessageBoxes().show({"¿Sí?", ui::Icon::question}, nullptr),
                  key == Qt::Key_Return);
    }
}

} // namespace
} // namespace test
