#include "mainwindow/game_services.h"
#include "mainwindow/program_state.h"
#include "platform/sound_effect_player.h"

namespace {

std::unique_ptr<SoundPlayer> ownSoundUnless(SoundPlayer* given, const Settings& settings, const QString& programFolder)
{
    if (given)
        return nullptr;
    return std::make_unique<SoundEffectPlayer>(settings, programFolder);
}

} // namespace

GameServices::GameServices(GameServicesParts parts)
    : parts_(std::move(parts))
    , dice_(parts_.dice ? *parts_.dice : ownDice_)
    , ownSound_(ownSoundUnless(parts_.sound, parts_.state.settings, parts_.programFolder))
    , soundPlayer_(parts_.sound ? *parts_.sound : *ownSound_)
    , sound_(soundPlayer_)
    , pauses_(parts_.pauses ? *parts_.pauses : ownPauses_)
    , replayPace_(pauses_)
    , notices_(parts_.pane)
    , gnubg_(withWaits(parts_.engine))
    , vbUi_(parts_.reporter, talk_)
    , vb_(gnubg_, parts_.state.settings, vbUi_, parts_.programFolder, parts_.enginePick)
{
}

GameServices::~GameServices() = default;

GnubgProcess::Options GameServices::withWaits(GnubgProcess::Options options)
{
    options.abandoned = [this] { return ownPauses_.ended() || pauses_.ended(); };
    options.notice = [this](const EngineNotice& notice) { notices_.show(notice); };
    options.holdInput = [this](bool hold) { hold ? engineWaitInput_.hold() : engineWaitInput_.release(); };
    return options;
}

MatchParts GameServices::matchParts()
{
    ProgramState& state = parts_.state;
    return MatchParts{{state.matchLines, vb_, parts_.server, sound_, replayPace_, dice_, parts_.reporter},
                      state.settings,
                      [this](QString* why) { return vb_.initialize(why); }};
}
