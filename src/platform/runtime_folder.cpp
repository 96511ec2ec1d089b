#include "platform/runtime_folder.h"
#include <QStandardPaths>

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}
