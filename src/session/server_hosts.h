#pragma once
#include <QString>

// The game servers offered in the login and account dialogs: FIBS itself and a clone
// that speaks the same protocol, with the short name the time-out message uses.
inline const QString kDefaultServerHost = QStringLiteral("fibs.com");
inline const QString kCloneServerHost = QStringLiteral("tigergammon.com");
inline const QString kCloneServerShortName = QStringLiteral("TigerGammon");
inline constexpr quint16 kDefaultServerPort = 4321;
// The port the login and the account dialog connect to: the setting when it is a port
// (1 to 65535), else the default.
inline quint16 serverPort(int setting)
{
    return setting >= 1 && setting <= 65535 ? quint16(setting) : kDefaultServerPort;
}
