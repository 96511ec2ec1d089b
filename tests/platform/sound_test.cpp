#include "support/recording_sound_player.h"
#include "platform/sound_effect_player.h"
#include "platform/sound_output.h"
#include "platform/wav_file.h"
#include "base/settings.h"
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WavFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(folder_.path()).mkpath("wavs");
        QDir(folder_.path()).mkpath("talking wavs/g_lucky");
        write("wavs/roll.wav");
        write("talking wavs/g_lucky/lucky1.wav");
        write("wavs/empty-but-there.wav", QByteArray());
        settings_.prfTalkingWavs = true;
    }
    void write(const QString& name, const QByteArray& content = "RIFF")
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTemporaryDir folder_;
    Settings settings_;
};

TEST_F(WavFiles, NameLeadsToItsFileInTheSoundFolders)
{
    const QString root = folder_.path();
    EXPECT_EQ(wavFileFor(settings_, root, "roll", false), root + "/wavs/roll.wav");
    EXPECT_EQ(wavFileFor(settings_, root, "g_lucky/lucky1.wav", true), root + "/talking wavs/g_lucky/lucky1.wav");
}

TEST_F(WavFiles, SilentCases)
{
    const struct {
        const char* what;
        QString name;
        bool talking, disableSounds, talkingWavs;
    } cases[] = {
        {"empty name", "", false, false, true},
        {"sounds disabled", "roll", false, true, true},
        {"talking sound while sounds are disabled", "g_lucky/lucky1.wav", true, true, true},
        {"talking sound while talking is off", "g_lucky/lucky1.wav", true, false, false},
        {"missing file", "nothere", false, false, true},
        {"plain name looked for among the talking sounds", "roll", true, false, true},
        {"a folder, not a file", "g_lucky", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings_.prfDisableSounds = c.disableSounds;
        settings_.prfTalkingWavs = c.talkingWavs;
        EXPECT_EQ(wavFileFor(settings_, folder_.path(), c.name, c.talking), std::nullopt);
    }
}

TEST_F(WavFiles, TalkingOffStillPlaysPlainSounds)
{
    settings_.prfTalkingWavs = false;
    EXPECT_TRUE(wavFileFor(settings_, folder_.path(), "roll", false).has_value());
}

TEST_F(WavFiles, PlayerNeverFailsOnAnySoundWithOrWithoutAudioOutput)
{
    // Files that are no real sounds, missing files and empty names: nothing is heard,
    // nothing is reported, nothing waits.
    SoundEffectPlayer player(settings_, folder_.path());
    player.playWav("roll");
    player.playWav("roll");
    player.playWav("nothere");
    player.playWav("");
    player.playWav("g_lucky/lucky1.wav", true);
    player.playWav("g_lucky/lucky1.wav", true);
    settings_.prfDisableSounds = true;
    player.playWav("roll");
    SUCCEED();
}

TEST(SoundModule, IsBuiltWhereThePlayerLooksAndHasItsEntryPoint)
{
    QLibrary module(QDir(soundModuleFolder()).filePath(kSoundModuleName));
    ASSERT_TRUE(module.load()) << qPrintable(module.errorString());
    EXPECT_NE(module.resolve(kSoundOutputFactory), nullptr);
}

TEST_F(WavFiles, PlayerWithoutItsModuleStaysSilent)
{
    SoundEffectPlayer player(settings_, folder_.path(), folder_.filePath("no-modules"));
    EXPECT_FALSE(player.hasOutput());
    player.playWav("roll");
    player.playWav("g_lucky/lucky1.wav", true);
    EXPECT_FALSE(player.hasOutput());
}

TEST(RecordingSoundPlayerFake, RecordsEveryRequest)
{
    RecordingSoundPlayer player;
    player.playWav("roll");
    player.playWav("u_lucky/a.wav", true);
    using Played = RecordingSoundPlayer::Played;
    EXPECT_EQ(player.played(), (QList<Played>{{"roll", false}, {"u_lucky/a.wav", true}}));
}

} // namespace
