#include "dialogs/preference_values.h"
#include "base/text_convert.h"
#include "display/geometry_editor.h"

int animDelayForSlider(int position)
{
    if (position >= 500)
        return 1000 - position;
    return 6000 - 11 * position;
}

QString pauseText(double seconds)
{
    return numberText(seconds);
}

const std::array<CheckSetting, 24>& checkSettings()
{
    using S = Settings;
    using P = CheckPlace;
    static const std::array<CheckSetting, 24> table{{
        {"prfSaveAll", "Save game logs as JF.mat", &S::prfSaveAll, P::Fibs},
        {"prfToggleReady", "Toggle ready (off) at end of match", &S::prfToggleReady, P::Fibs},
        {"prfDisconnect", "Disable disconnect button while playing", &S::prfDisconnect, P::Fibs},
        {"prfGagged", "Make gagged players invisible", &S::prfGagged, P::Fibs},
        {"opRotateBAckground", "Rotate background image", &S::prfRotateBAckground, P::Fibs},
        {"prfAnimateCheckersB", "Animate Player1 checkers", &S::prfAnimateCheckersB, P::Board},
        {"prfAnimateCheckersW", "Animate Player2 checkers", &S::prfAnimateCheckersW, P::Board},
        {"prfSKibitz", "Kibitz", &S::prfSKibitz, P::SoundsLeft},
        {"prfSShout", "Shout", &S::prfSShout, P::SoundsLeft},
        {"prfSHit", "Hit", &S::prfSHit, P::SoundsLeft},
        {"prfSDouble", "Double", &S::prfSDouble, P::SoundsLeft},
        {"prfSMove", "Move", &S::prfSMove, P::SoundsLeft},
        {"prfSDropped", "Dropped", &S::prfSDropped, P::SoundsLeft},
        {"prfTalkingWavs", "Talking wavs", &S::prfTalkingWavs, P::SoundsLeft},
        {"prfSFriends", "Friends Arrive", &S::prfSFriends, P::SoundsRight},
        {"prfSWelcome", "Welcome", &S::prfSWelcome, P::SoundsRight},
        {"prfSWon", "Won", &S::prfSWon, P::SoundsRight},
        {"prfSLost", "Lost", &S::prfSLost, P::SoundsRight},
        {"prfSRoll", "Roll", &S::prfSRoll, P::SoundsRight},
        {"prfSDance", "Dance", &S::prfSDance, P::SoundsRight},
        {"prfDisableSounds", "Disable All Sounds", &S::prfDisableSounds, P::SoundsBelow},
        {"prfDisableCube", "Disable Cube", &S::prfDisableCube, P::Engine},
        {"prfNack", "Play NackGammon  ", &S::prfNack, P::Engine},
        {"prfChance", "Show % chance to win ", &S::prfChance, P::Engine},
    }};
    return table;
}

const std::array<const char*, 8>& geometryCaptions()
{
    static const std::array<const char*, 8> captions{"Left", "Top", "Bottom", "Bar",
                                                     "BearOffx", "BearOffy", "Offset", "CubeX"};
    return captions;
}

namespace {

std::optional<int> plyOf(const QString& text)
{
    bool ok = false;
    const int ply = text.trimmed().toInt(&ok);
    if (!ok || ply < 0 || ply > 3)
        return std::nullopt;
    return ply;
}

// Empty: the box is left as it was. Otherwise a number from 0 to 5, or nothing.
std::optional<double> pauseOf(const QString& text)
{
    const auto seconds = readNumber(text);
    if (!seconds || *seconds < 0 || *seconds > 5)
        return std::nullopt;
    return seconds;
}

} // namespace

QString checkTypedValues(const TypedValues& typed)
{
    if (!typed.port.trimmed().isEmpty() && !toPort(typed.port).ok())
        return kPortRefused + QStringLiteral(" (Port: \"") + typed.port + QStringLiteral("\")");
    if (!typed.pause.trimmed().isEmpty() && !pauseOf(typed.pause))
        return kPauseRefused;
    if (!plyOf(typed.plyPlay))
        return kPliesRefused + QStringLiteral(" (Play)");
    if (!plyOf(typed.plyHints))
        return kPliesRefused + QStringLiteral(" (Hints)");
    if (typed.geometry) {
        for (std::size_t i = 0; i < typed.geometry->size(); ++i) {
            if (!isEditorNumber((*typed.geometry)[i]))
                return kGeometryRefused + QStringLiteral(" (") + QLatin1String(geometryCaptions()[i])
                    + QStringLiteral(")");
        }
    }
    return {};
}

void storeTypedValues(const TypedValues& typed, Settings& s)
{
    if (!typed.host.isEmpty())
        s.prfHost = typed.host;
    if (!typed.port.trimmed().isEmpty())
        s.prfPort = toPort(typed.port).value;
    if (const auto pause = pauseOf(typed.pause))
        s.prfDelay = *pause;
    s.prfGnuPlyEval = plyOf(typed.plyPlay).value_or(s.prfGnuPlyEval);
    s.prfGnuPlyHint = plyOf(typed.plyHints).value_or(s.prfGnuPlyHint);
}
