#include "updater/run_updater.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return runUpdate(app);
}
