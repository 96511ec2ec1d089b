#include "mainwindow/startup.h"
#include "base/reporter.h"
#include "mainwindow/main_window.h"
#include <QCoreApplication>

bool showMainWindow(MainWindow& window, Reporter& reporter, const std::function<bool()>& load,
                    const EngineFiles& engine)
{
    if (!load())
        return false;
    window.show();
    QCoreApplication::processEvents();
    // Only a warning: the engine is started at its first use.
    for (const QString& warning : engineFileWarnings(engine))
        reporter.message(warning, QString(), Reporter::Icon::Exclamation);
    return true;
}
