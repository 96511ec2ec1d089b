#pragma once
// The values of the preferences dialog that are not plain check boxes: the animation
// slider's delay, the pause between roll and move, the server port and the engine's
// plies, each read from the text the user typed, and the check Save makes first.
#include "base/settings.h"
#include <QString>
#include <array>
#include <optional>

// The animation delay of a slider position from 0 (slower) to 1000 (faster): 1000 - p
// from the middle up, 6000 - 11 p below it, so 0 gives 6000, 499 gives 511, 500 gives
// 500 and 1000 gives 0.
int animDelayForSlider(int position);

// The text the pause box shows: its shortest decimal form ("1", "0.5").
QString pauseText(double seconds);

inline const QString kPauseRefused = QStringLiteral("Replay Delay must be a number  from 0 to 5");
inline const QString kPortRefused = QStringLiteral("The port must be a whole number from 1 to 65535.");
inline const QString kPliesRefused = QStringLiteral("Gnu Ply must be 0, 1, 2 or 3.");
inline const QString kGeometryRefused = QStringLiteral("Entries must be numeric and no blanks");

// A check box of the dialog and the setting it edits.
enum class CheckPlace { Fibs, Board, SoundsLeft, SoundsRight, SoundsBelow, Engine };
struct CheckSetting {
    const char* objectName;
    const char* caption;
    bool Settings::*setting;
    CheckPlace place;
};
// In the order each place shows them, top to bottom.
const std::array<CheckSetting, 24>& checkSettings();

// What the user typed into the boxes whose text Save reads.
struct TypedValues {
    QString host;
    QString port;
    QString pause;
    QString plyPlay;
    QString plyHints;
    // The geometry boxes, once the user has opened them, with their captions.
    std::optional<std::array<QString, 8>> geometry;
};

// The first value Save cannot take, named for the user; empty text when all are good.
QString checkTypedValues(const TypedValues& typed);

// Writes the typed values into the settings; call only after checkTypedValues passed.
// An empty host, port or pause box leaves its setting as it was.
void storeTypedValues(const TypedValues& typed, Settings& settings);

// The captions of the eight geometry boxes, in the editor's order.
const std::array<const char*, 8>& geometryCaptions();
