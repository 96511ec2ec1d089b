#include "base/file_exists.h"
#include <QFileInfo>

bool fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}
