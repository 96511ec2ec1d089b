// The reference of the start-up benchmark: a bare Qt main window started the way the
// client starts (same process start, same platform plug-in, its first paint handled
// before the first turn of the event loop), which prints "shown" when its first paint
// is done and quits. Links Qt Widgets only.
#include "../show_like_the_client.h"
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    return showLikeTheClient(window);
}
