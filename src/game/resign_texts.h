#pragma once
// The three resignations as the server's "resign" command and the engine's answer name
// them, trailing blank included: a normal game, a gammon, a backgammon.
#include <QString>

inline const QString resignNormal = QStringLiteral("resign n ");
inline const QString resignGammon = QStringLiteral("resign g ");
inline const QString resignBackgammon = QStringLiteral("resign b ");
