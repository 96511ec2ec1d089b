#pragma once
// How the start-up benchmark's reference windows show: the way the client does. They
// show, handle the events of the showing (the first paint among them; without that the
// timer below fires before the expose event and a reference would stop short of the
// paint the client's figure includes), then at the first turn of the event loop print
// "shown" for the benchmark and close. Returns the event loop's exit code.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

inline int showLikeTheClient(QWidget& window)
{
    window.resize(1024, 768);
    window.show();
    QCoreApplication::processEvents();
    QTimer::singleShot(0, &window, [&window] {
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        window.close();
    });
    return QApplication::exec();
}
