#pragma once
#include <QString>

// The files of the program folder (the folder of the installed executables) that the
// client and the updater share, and the lock files of the runtime folder.
inline const QString kProgramFileName = QStringLiteral("brenvoke");
inline const QString kPreviousProgramFileName = QStringLiteral("oldbrenvoke");
inline const QString kUpdaterFileName = QStringLiteral("update");
// Held by the running client for its whole life, so the updater waits for it to end.
inline const QString kClientLockName = QStringLiteral("brenvoke.lock");
// Held by the running updater, so a second one refuses to start.
inline const QString kUpdaterLockName = QStringLiteral("brenvoke-update.lock");
