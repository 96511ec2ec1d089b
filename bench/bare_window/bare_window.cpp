// The reference of the start-up benchmark: a bare Qt main window started the way the
// client starts (same process start, same platform plug-in, and like the client it
// processes the events of its showing, its first paint among them, before the first
// turn of the event loop), which prints "shown" when its first paint is done and
// quits. Links Qt Widgets only.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    // Without this the timer below fires before the expose event is handled, and the
    // reference would stop short of the paint the client's figure includes.
    QCoreApplication::processEvents();
    QTimer::singleShot(0, &window, [&window] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        window.close();
    });
    return app.exec();
}
