// The least that a Qt Widgets program can be: the yardstick of the benchmark.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    const QApplication qt(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
