#pragma once
// Lines of offline play that more than one step of the game writes or compares: they
// go into the server pane and the match log as a server's lines would.
#include <QString>

namespace offlineline {
inline const QString engineDoubles = QStringLiteral("GnuBG doubles. Type 'accept' or 'reject'.");
// The status line while the engine's double waits for the answer.
inline const QString engineDoublesStatus = QStringLiteral("GnuBG doubles. Press Accept or Reject");
inline const QString youDouble = QStringLiteral("You double. Please wait for GnuBG to accept or reject.");
inline const QString engineResignsNormal = QStringLiteral("GnuBG resigns normal");
inline const QString engineResignsGammon = QStringLiteral("GnuBG resigns gammon");
inline const QString engineResignsBackgammon = QStringLiteral("GnuBG resigns backgammon");
} // namespace offlineline
