#pragma once
#include <QString>

// The game servers offered in the login and account dialogs: FIBS itself and a clone
// that speaks the same protocol, with the short name the time-out message uses.
inline const QString kDefaultServerHost = QStringLiteral("fibs.com");
inline const QString kCloneServerHost = QStringLiteral("tigergammon.com");
inline const QString kCloneServerShortName = QStringLiteral("TigerGammon");
inline constexpr quint16 kDefaultServerPort = 4321;
