// The kibitz and shout panes as the dispatcher's lines reach them.
#include "talk_fixture.h"
#include <QFont>
#include <QGuiApplication>
#include <QTextEdit>

namespace {

// The facts of the line the lobby shows as shown: the words are what follows the
// label's colon, as the dispatcher cuts them.
TalkLine line(TalkLine::Kind kind, const QString& speaker, const QString& shown)
{
    // section(": ", 1) keeps everything after the first ": ", so "bob kibitzes:  nice roll" gives
    // " nice roll" with its leading space. A text with no ": ", such as "" or " ", gives an empty
    // string, which is passed as words that are present but empty, not as no words.
    return talkLine(kind, speaker, shown.section(QStringLiteral(": "), 1));
}

// A stored message sent so many seconds before the rig's clock.
TalkLine stored(const TalkRig& rig, const QString& speaker, qint64 secondsAgo, const QString& words)
{
    TalkLine t = talkLine(TalkLine::Kind::StoredMessage, speaker, words);
    // Counted back from the rig's clock: 300 seconds shows as "5 minutes ago" and 0 shows no age
    // at all, as the first test's cases pin.
    t.sentAt = rig.now.toSecsSinceEpoch() - secondsAgo;
    return t;
}

TalkLine watcherNotice(const QString& watcher, const QString& notice)
{
    TalkLine t;
    t.kind = TalkLine::Kind::WatcherNotice;
    t.speaker = watcher;
    // A notice's text doubles as its whole line; it carries no sentAt.
    t.text = t.line = notice;
    return t;
}

using K = TalkLine::Kind;

} // namespace

TEST(TalkPanes, KibitzLinesTakeTheirSpeakersStyleAndShowTheTextAsWritten)
{
    TalkRig rig;
    rig.players("You", "bob");
    rig.lists.gagList = {"Carl"};
    // Style gives the colour the line must take. A stored message with an age takes KibitzWatcher
    // although bob is the opponent, while one of no age takes KibitzOpponent. A name containing
    // GammonBot_, even after an x, is dropped, while lowercase gammonbot_1 shows. carl is dropped
    // because "Carl" is gagged, and empty words drop the line.
    const struct {
        TalkLine talk;
        const char* shown;
        std::optional<TextStyleId> style;   // nothing: not shown
    } cases[] = {
        {line(K::Kibitz, "You", "You kibitz:  hi"), "You kibitz:  hi", TextStyleId::KibitzYou},
        {line(K::Kibitz, "bob", "bob kibitzes:  nice roll"), "bob kibitzes:  nice roll", TextStyleId::KibitzOpponent},
        {line(K::Whisper, "ann", "ann whispers:  psst"), "ann whispers:  psst", TextStyleId::KibitzWatcher},
        {line(K::Kibitz, "ann", "ann kibitzes:  <b>x</b> &amp;"), "ann kibitzes:  <b>x</b> &amp;", TextStyleId::KibitzWatcher},
        {line(K::MessageDelivered, "", " message delivered:  bob"), " message delivered:  bob", TextStyleId::KibitzWatcher},
        {stored(rig, "bob", 300, " hi, there!"), "5 minutes ago  bob wrote this message: hi, there!", TextStyleId::KibitzWatcher},
        {stored(rig, "bob", 0, " old"), " bob wrote this message: old", TextStyleId::KibitzOpponent},
        {line(K::Kibitz, "xGammonBot_1", "xGammonBot_1 kibitzes:  spam"), "", std::nullopt},
        {line(K::Kibitz, "gammonbot_1", "gammonbot_1 kibitzes:  shown"), "gammonbot_1 kibitzes:  shown", TextStyleId::KibitzWatcher},
        {line(K::Whisper, "carl", "carl whispers:  gagged"), "", std::nullopt},
        {line(K::Kibitz, "carl", ""), "", std::nullopt},
        {line(K::Kibitz, "", " "), "", std::nullopt},
    };
    // One rig serves all cases: each shown case adds its line to the expected list, and a dropped
    // case must leave both the pane and the full-screen copy unchanged.
    std::vector<ShownLine> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        rig.talk->showTalk(c.talk);
        if (c.style)
            expected.push_back({QString::fromUtf8(c.shown), rig.colour(*c.style)});
        EXPECT_EQ(shownLines(*rig.kibitz), expected);
        // The full-screen copy must hold exactly the same lines and colours.
        EXPECT_EQ(shownLines(rig.talk->panes().kibitzCopy()), expected);
    }
    // N lines are joined by N minus 1 newlines, so no dropped case left an empty block behind.
    EXPECT_EQ(rig.kibitz->toPlainText().count('\n'), qsizetype(expected.size()) - 1);
}

TEST(TalkPanes, WhileWatchingTheFirstPlayerTakesTheUsersStyle)
{
    TalkRig rig;
    rig.players("ann", "bob");
    // With the user in neither seat, player1 ann takes KibitzYou and player2 bob takes
    // KibitzOpponent; carl, in neither seat, takes KibitzWatcher.
    rig.talk->showTalk(line(K::Kibitz, "ann", "ann kibitzes:  go"));
    rig.talk->showTalk(line(K::Kibitz, "bob", "bob kibitzes:  no"));
    rig.talk->showTalk(watcherNotice("carl", "carl starts watching ann."));
    EXPECT_EQ(shownLines(*rig.kibitz),
              (std::vector<ShownLine>{{"ann kibitzes:  go", rig.colour(TextStyleId::KibitzYou)},
                                      {"bob kibitzes:  no", rig.colour(TextStyleId::KibitzOpponent)},
                                      {"carl starts watching ann.", rig.colour(TextStyleId::KibitzWatcher)}}));
}

TEST(TalkPanes, TheKibitzSoundPlaysAsTheSettingsSay)
{
    const struct {
        bool disabled;
        bool kibitzSound;
        bool heard;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.disabled << c.kibitzSound);
        TalkRig rig;
        rig.settings.prfDisableSounds = c.disabled;
        rig.settings.prfSKibitz = c.kibitzSound;
        rig.talk->showTalk(line(K::Kibitz, "bob", "bob kibitzes:  hi"));
        // A GammonBot_ kibitz is dropped: it neither plays a sound nor adds a line, so at most one
        // sound is heard.
        rig.talk->showTalk(line(K::Kibitz, "GammonBot_2", "GammonBot_2 kibitzes:  hi"));
        EXPECT_EQ(rig.sound.played().size(), c.heard ? 1 : 0);
        if (c.heard) {
            // The kibitz sound is expected under the name "kibitz" with the flag false.
            EXPECT_EQ(rig.sound.played().front(), (RecordingSoundPlayer::Played{"kibitz", false}));
        }
        flushTalk(*rig.kibitz);
        // One block, holding bob's line; the bot's line was never written.
        EXPECT_EQ(rig.kibitz->document()->blockCount(), 1);
    }
}

TEST(TalkPanes, ShoutsTakeTheirShoutersStyleAndNeedThreeWords)
{
    TalkRig rig;
    // Styles count up only for shouts that are shown. C's empty shout takes no style, so C's next
    // shout gets 3. You is a shouter like any other and gets 4, and D gets 5, while E's later
    // shout is dropped.
    const struct {
        const char* shown;
        int style;   // 0: not shown
    } cases[] = {
        {"A shouts:  hi", 1}, {"B shouts:  hi", 2}, {"A shouts:  again", 1}, {"C shouts: ", 0},
        {"C shouts:  hi", 3}, {"You shout:  me", 4}, {"", 0}, {"D shouts:  <i>x</i>", 5}, {"E shouts:  >> ", 0},
    };
    std::vector<ShownLine> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // The shouter is the text up to the first space: "You" for "You shout:  me", and empty for
        // the empty case.
        const QString shouter = QString(c.shown).section(' ', 0, 0);
        rig.talk->showTalk(line(K::Shout, shouter, c.shown));
        if (c.style)
            expected.push_back({c.shown, rig.colour(TextStyleId(int(TextStyleId::Shout1) + c.style - 1))});
    }
    EXPECT_EQ(shownLines(*rig.shouts), expected);
    EXPECT_TRUE(rig.sound.played().isEmpty());

    // The offline state empties the pane; the shouters keep their styles.
    rig.talk->clearTalkPanes();
    EXPECT_TRUE(rig.shouts->toPlainText().isEmpty());
    // B keeps Shout2, given on its first shout, because clearing the panes does not reset the
    // shouter styles.
    rig.talk->showTalk(line(K::Shout, "B", "B shouts:  back"));
    EXPECT_EQ(shownLines(*rig.shouts),
              (std::vector<ShownLine>{{"B shouts:  back", rig.colour(TextStyleId::Shout2)}}));
}

TEST(TalkPanes, AStyleWithAMissingFontFallsBackToTheDefaultFont)
{
    TalkRig rig;
    rig.styles[TextStyleId::KibitzWatcher].name = "No Such Font Family 123";
    rig.styles[TextStyleId::KibitzWatcher].bold = true;
    rig.styles[TextStyleId::KibitzWatcher].size = 14;
    rig.talk->showTalk(line(K::Kibitz, "ann", "ann kibitzes:  still here"));
    flushTalk(*rig.kibitz);
    const QTextBlock block = rig.kibitz->document()->firstBlock();
    ASSERT_EQ(block.text(), "ann kibitzes:  still here");
    const QTextCharFormat format = block.textFormats().front().format;
    // The missing family gives way to the application font's family, while the style's bold weight
    // and 14-point size still apply.
    EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{QGuiApplication::font().family()});
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.fontPointSize(), 14);
}

TEST(TalkPanes, KeepAtLeastTheirLastTenThousandLinesAlsoAfterBeingEmptied)
{
    TalkRig rig;
    const QTextDocument& pane = *rig.shouts->document();
    for (int round = 0; round < 2; ++round) {
        // bundle, a tenth of the scrollback, is how far a pane may grow past kTalkScrollback
        // before it is trimmed.
        const int bundle = kTalkScrollback / 10;
        for (int i = 0; i <= kTalkScrollback + bundle; ++i) {
            rig.talk->showTalk(line(K::Shout, "A", QStringLiteral("A shouts:  %1").arg(i)));
            // Line by line, as the lines of many turns of the event loop.
            flushTalk(*rig.shouts);
            if (i == kTalkScrollback + bundle - 1) {
                EXPECT_EQ(pane.blockCount(), kTalkScrollback + bundle);
                EXPECT_EQ(pane.firstBlock().text(), "A shouts:  0");
            }
        }
        // The next line makes kTalkScrollback + bundle + 1 blocks, over the allowance, so the pane
        // drops to kTalkScrollback: lines bundle + 1 through kTalkScrollback + bundle.
        EXPECT_EQ(pane.blockCount(), kTalkScrollback);
        EXPECT_EQ(pane.firstBlock().text(), QStringLiteral("A shouts:  %1").arg(bundle + 1));
        EXPECT_EQ(pane.lastBlock().text(), QStringLiteral("A shouts:  %1").arg(kTalkScrollback + bundle));
        // The second round repeats all of this on the emptied pane, so trimming must still work
        // after clearing.
        rig.talk->clearTalkPanes();
        EXPECT_TRUE(rig.shouts->toPlainText().isEmpty());
    }
}

TEST(TalkPanes, TheFullScreenCopyShowsEveryKibitzLineAlsoThoseBeforeItWasMadeOrShown)
{
    TalkRig rig;
    rig.talk->showTalk(line(K::Kibitz, "ann", "ann kibitzes:  early"));
    // Owned by the test, not by the rig, and deleted at its end.
    auto* full = new QTextEdit;
    // The copy is shown after one line was already written, and that line must still appear in it.
    rig.talk->panes().showCopyIn(*full);
    rig.talk->showTalk(line(K::Kibitz, "ann", "ann kibitzes:  later"));
    full->show();
    EXPECT_EQ(full->toPlainText(), "ann kibitzes:  early\nann kibitzes:  later");
    rig.talk->showTalk(line(K::Kibitz, "You", "You kibitz:  shown"));
    EXPECT_EQ(full->document()->lastBlock().text(), "You kibitz:  shown");
    // A new match empties the main pane only.
    rig.talk->clearKibitzPane();
    EXPECT_TRUE(rig.kibitz->toPlainText().isEmpty());
    EXPECT_EQ(full->document()->blockCount(), 3);

    // Shown or hidden, the copy keeps at least the last ten thousand lines.
    for (int i = 0; i < kTalkScrollback + 1500; ++i)
        rig.talk->showTalk(line(K::Kibitz, "ann", QStringLiteral("ann kibitzes:  %1").arg(i)));
    const QString last = QStringLiteral("ann kibitzes:  %1").arg(kTalkScrollback + 1499);
    // While shown, the copy may run past kTalkScrollback by up to a tenth before it is trimmed, so
    // only a range is checked.
    EXPECT_GE(full->document()->blockCount(), kTalkScrollback);
    EXPECT_LE(full->document()->blockCount(), kTalkScrollback + kTalkScrollback / 10);
    EXPECT_EQ(full->document()->lastBlock().text(), last);
    full->hide();
    rig.talk->showTalk(line(K::Kibitz, "ann", "ann kibitzes:  hidden"));
    full->show();
    // After a line written while hidden, the copy holds exactly kTalkScrollback lines, the last
    // being "hidden". 3 + kTalkScrollback + 1500 + 1 lines were written, and the kTalkScrollback -
    // 1 numbered lines kept run from 1501 to kTalkScrollback + 1499.
    EXPECT_EQ(full->document()->blockCount(), kTalkScrollback);
    EXPECT_EQ(full->document()->firstBlock().text(), QStringLiteral("ann kibitzes:  %1").arg(1501));
    EXPECT_EQ(full->document()->lastBlock().text(), "ann kibitzes:  hidden");

    // Destroying Talk empties the copy, although the widget lives on until the delete below.
    rig.talk.reset();
    EXPECT_TRUE(full->toPlainText().isEmpty());
    delete full;
}

TEST(TalkPanes, TheLinesOfOneTurnReachThePaneTogetherInOrderAndScrolledToTheEnd)
{
    TalkRig rig;
    // A small visible pane, so scrolling to its end is a real scroll.
    rig.kibitz->resize(200, 60);
    rig.kibitz->show();
    for (int i = 0; i < 50; ++i)
        rig.talk->showTalk(line(K::Shout, "A", QStringLiteral("A shouts:  %1").arg(i)));
    rig.talk->showTalk(line(K::Kibitz, "ann", "ann kibitzes:  hi"));
    // One turn of the event loop writes all 51 lines.
    QCoreApplication::processEvents();
    const QTextDocument& shouts = *rig.shouts->document();
    ASSERT_EQ(shouts.blockCount(), 50);
    EXPECT_EQ(shouts.firstBlock().text(), "A shouts:  0");
    EXPECT_EQ(shouts.lastBlock().text(), "A shouts:  49");
    // Both cursors sit at the end, so each pane was scrolled to its last line.
    EXPECT_TRUE(rig.shouts->textCursor().atEnd());
    EXPECT_EQ(rig.kibitz->toPlainText(), "ann kibitzes:  hi");
    EXPECT_TRUE(rig.kibitz->textCursor().atEnd());
}

TEST(TalkPanes, ANewMatchEmptiesTheKibitzPaneOfTheLinesBeforeItAlsoInTheSameTurn)
{
    TalkRig rig;
    rig.players("You", "bob");
    rig.talk->showTalk(line(K::Kibitz, "bob", "bob kibitzes:  earlier turn"));
    QCoreApplication::processEvents();
    // One turn of the event loop: the old match's last words, the new match, its first words.
    rig.talk->showTalk(line(K::Kibitz, "bob", "bob kibitzes:  old match"));
    // Cleared in the same turn: "old match" is still waiting to be written and must not reach the
    // pane after the clear.
    rig.talk->clearKibitzPane();
    rig.talk->showTalk(line(K::Kibitz, "bob", "bob kibitzes:  good luck"));
    rig.talk->showTalk(line(K::Kibitz, "You", "You kibitz:  you too"));
    QCoreApplication::processEvents();
    EXPECT_EQ(shownLines(*rig.kibitz),
              (std::vector<ShownLine>{{"bob kibitzes:  good luck", rig.colour(TextStyleId::KibitzOpponent)},
                                      {"You kibitz:  you too", rig.colour(TextStyleId::KibitzYou)}}));
    // The full-screen copy keeps them all, in order.
    EXPECT_EQ(rig.talk->panes().kibitzCopy().toPlainText(),
              "bob kibitzes:  earlier turn\nbob kibitzes:  old match\nbob kibitzes:  good luck\nYou kibitz:  you too");
}

TEST(TalkPanes, ALineIsKeptUpToItsBoundAndCutBehindAMark)
{
    const QString mark = QString::fromUtf16(kTalkCutMark);
    const struct {
        qsizetype length;
        qsizetype kept;   // characters of the line before the mark, if any
        bool marked;
    } cases[] = {
        {0, 0, false},
        {kTalkLineChars - 1, kTalkLineChars - 1, false},
        {kTalkLineChars, kTalkLineChars, false},
        {kTalkLineChars + 1, kTalkLineChars, true},
        {60000, kTalkLineChars, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        QString line;
        // A line of c.length letters, cycling from a to z.
        for (qsizetype i = 0; i < c.length; ++i)
            line += QChar(char16_t(u'a' + i % 26));
        const QString kept = keptTalkLine(line);
        // Up to kTalkLineChars a line is kept whole; one character more and it is cut to
        // kTalkLineChars with the mark appended. A length of 0 gives an empty line with no mark.
        EXPECT_EQ(kept, line.left(c.kept) + (c.marked ? mark : QString()));
    }
}

// However long the lines, what a pane keeps stays within its bound of characters,
// whole lines at its start and the newest line last, cut behind the mark: 2,000 lines
// of 60,000 characters into each pane, the full-screen copy and a chat window.
TEST(TalkPanes, EveryPaneAndTheCopyKeepNoMoreThanTheirBoundOfCharactersHoweverLongTheLines)
{
    TalkRig rig;
    // A first private line from bob opens his chat window, which the last case writes into.
    rig.talk->showTalk(talkLine(K::Say, "bob", QStringLiteral(" hi"), "bob"));
    ASSERT_EQ(rig.talk->chats().windows().size(), 1);
    QPlainTextEdit& chat = *rig.talk->chats().windows().front()->history();
    // 60,001 characters counting the leading space, far over kTalkLineChars, so every line is cut
    // behind the mark.
    const QString words = QLatin1Char(' ') + QString(60000, QLatin1Char('w'));
    const struct {
        const char* name;
        TalkLine talk;
        QPlainTextEdit* pane;   // null: the full-screen copy
    } cases[] = {
        {"shout pane", talkLine(K::Shout, "ann", words), rig.shouts},
        {"kibitz pane", talkLine(K::Kibitz, "ann", words), rig.kibitz},
        {"full-screen copy", talkLine(K::Kibitz, "ann", words), nullptr},
        {"chat window", talkLine(K::Say, "bob", words, "bob"), &chat},
    };
    // A pane may pass kTalkPaneChars by a tenth before it is trimmed.
    constexpr qsizetype kBound = kTalkPaneChars + kTalkPaneChars / 10;
    const QString mark = QString::fromUtf16(kTalkCutMark);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pane documents are flushed before reading; the full-screen copy is read as it stands.
        auto document = [&]() -> const QTextDocument& {
            if (c.pane) {
                flushTalk(*c.pane);
                return *c.pane->document();
            }
            return rig.talk->panes().kibitzCopy();
        };
        qsizetype most = 0;
        for (int i = 0; i < 2000; ++i) {
            rig.talk->showTalk(c.talk);
            // In turns of fifty lines, as the event loop writes them.
            if (i % 50 == 49)
                most = std::max<qsizetype>(most, document().characterCount());
        }
        const QTextDocument& kept = document();
        EXPECT_LE(most, kBound);
        // Trimming must leave at least half the bound rather than empty the pane.
        EXPECT_GE(kept.characterCount(), kTalkPaneChars / 2);
        const QString last = kept.lastBlock().text();
        EXPECT_EQ(last.size(), kTalkLineChars + mark.size());
        EXPECT_TRUE(last.endsWith(mark));
        // The first block is a full cut line like the last, so trimming removed whole lines from
        // the start.
        EXPECT_EQ(kept.firstBlock().text().size(), last.size());
    }
}
