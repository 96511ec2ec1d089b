// A talk line at the lobby's door: the gag list decides once whether anything shows, a
// line without its words is reported unless it was dropped unread, and the line goes
// to its pane or chat window.
#include "talk_fixture.h"
#include <QApplication>

namespace {

using K = TalkLine::Kind;

// Passes Latin-1 names and partner to the fixture's talkLine, where a speaker of "You" makes the
// line the user's own and std::nullopt gives a line with no words.
TalkLine talk(K kind, const char* speaker, std::optional<QString> words, const char* partner = "")
{
    return talkLine(kind, QString::fromLatin1(speaker), std::move(words), QString::fromLatin1(partner));
}

TalkLine notice(const char* watcher, const char* text)
{
    TalkLine t;
    t.kind = K::WatcherNotice;
    t.speaker = QString::fromLatin1(watcher);
    // The notice's text serves both as its words and as its whole line.
    t.text = t.line = QString::fromLatin1(text);
    return t;
}

// The server pane's lines, then every pane's and chat window's lines.
QStringList seen(TalkRig& rig)
{
    QStringList all;
    // The server pane comes first, so a reported error precedes any pane text in the expected
    // lists.
    for (const QString& line : std::as_const(rig.terminal.lines))
        all << QStringLiteral("server ") + line;
    const std::pair<const char*, QPlainTextEdit*> panes[] = {{"kibitz ", rig.kibitz}, {"shouts ", rig.shouts}};
    for (const auto& [name, pane] : panes) {
        for (const ShownLine& line : shownLines(*pane))
            all << QLatin1String(name) + line.text;
    }
    // Each chat line is prefixed with the window's partner, so lines from two windows stay apart.
    for (ChatWindow* chat : rig.talk->chats().windows()) {
        for (const ShownLine& line : shownLines(*chat->history()))
            all << QStringLiteral("chat ") + chat->chatWith() + QStringLiteral(": ") + line.text;
    }
    return all;
}

} // namespace

TEST(TalkLines, TheGagListTheMissingWordsAndThePaneOrWindow)
{
    // The table pins, among others, these results. A gagged shouter's line without words vanishes
    // unreported, while a gagged whisperer's still reports the error. A private line shown while
    // the progress window is up appears only in a window that is already open. GammonBot_ private
    // lines, notices and stored messages show nothing.
    const struct {
        const char* name;
        TalkLine talk;
        const char* openChat;    // a chat window open before the line
        bool progressShown;
        QStringList seen;
    } cases[] = {
        {"a gagged shouter's line without words", talk(K::Shout, "carl", std::nullopt), "", false, {}},
        {"a gagged whisperer's line without words", talk(K::Whisper, "carl", std::nullopt), "", false,
         {"server Error in truncateString"}},
        {"a kibitz without words", talk(K::Kibitz, "bob", std::nullopt), "", false,
         {"server Error in truncateString", "kibitz bob kibitzes: "}},
        {"the user's line, with a player named You gagged", talk(K::Kibitz, "You", " hi"), "", false,
         {"kibitz You kibitz:  hi"}},
        {"the user's private line to a gagged partner", talk(K::Say, "You", " hi", "carl"), "", false, {}},
        {"the user's private line to a gagged partner's open window", talk(K::Say, "You", " hi", "carl"), "carl",
         false, {"chat carl: You:  hi"}},
        {"a gagged partner's private line into his open window", talk(K::Say, "carl", " hi", "carl"), "carl", false,
         {}},
        {"a private line while the progress window shows", talk(K::Say, "bob", " hi", "bob"), "", true, {}},
        {"a private line into an open window while the progress window shows", talk(K::Say, "bob", " hi", "bob"),
         "bob", true, {"chat bob: bob:  hi"}},
        {"a GammonBot_'s private line", talk(K::Say, "GammonBot_1", " hi", "GammonBot_1"), "", false, {}},
        {"a shout with the Shouts.. window open", talk(K::Shout, "bob", " hey"), "Shouts..", false,
         {"shouts bob shouts:  hey", "chat Shouts..: bob shouts:  hey"}},
        {"a gagged shout with the Shouts.. window open", talk(K::Shout, "carl", " hey"), "Shouts..", false, {}},
        {"a gagged watcher's notice", notice("carl", "carl starts watching you."), "", false, {}},
        {"a GammonBot_'s notice", notice("GammonBot_1", "GammonBot_1 starts watching you."), "", false, {}},
        {"a GammonBot_'s stored message of no age", talk(K::StoredMessage, "GammonBot_2", " hi"), "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TalkRig rig;
        rig.players("You", "bob");
        // "Carl" on the list stops carl's lines, so the match ignores case; "You" on it does not
        // stop the user's own kibitz.
        rig.lists.gagList = {"Carl", "You"};
        rig.progressShown = c.progressShown;
        // An empty openChat opens no window.
        if (*c.openChat)
            rig.talk->chats().open(QString::fromLatin1(c.openChat));
        TalkLine line = c.talk;
        // Stamped with the rig's clock, so the stored-message case has no age.
        line.sentAt = rig.now.toSecsSinceEpoch();
        rig.talk->showTalk(line);
        EXPECT_EQ(seen(rig), c.seen);
        // Closing the windows and then delivering their deferred deletes removes them before the
        // rig goes out of scope.
        rig.talk->closeWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(TalkLines, ControlCharactersFromTheServerShowAsMarksInEveryPane)
{
    // A NUL in a pane ended its text for a screen reader; the shout "13 carol nul\0inside\0line".
    const QString nuls = QString::fromLatin1(" nul\0inside\0line", 16);
    // Each control character is replaced by its Unicode control picture, U+2400 plus its code, so
    // NUL shows as U+2400.
    const QString marks = QStringLiteral("nul\u2400inside\u2400line");
    // In the last case BEL 0x07 becomes U+2407 and ESC 0x1B becomes U+241B, the tab stays, and the
    // C1 control U+0085 is dropped outright.
    const struct {
        const char* name;
        TalkLine talk;
        const char* openChat;
        QStringList seen;
    } cases[] = {
        {"a shout", talk(K::Shout, "carol", nuls), "", {"shouts carol shouts:  " + marks}},
        {"a kibitz", talk(K::Kibitz, "carol", nuls), "", {"kibitz carol kibitzes:  " + marks}},
        {"a private line", talk(K::Say, "carol", nuls, "carol"), "carol", {"chat carol: carol:  " + marks}},
        {"a bell, an escape, a tab and a C1 control",
         talk(K::Shout, "carol", QStringLiteral(" a\u0007b\u001b[2Jc\td\u0085e")), "",
         {QStringLiteral("shouts carol shouts:  a\u2407b\u241b[2Jc\tde")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TalkRig rig;
        rig.players("You", "bob");
        if (*c.openChat)
            rig.talk->chats().open(QString::fromLatin1(c.openChat));
        // No sentAt is set here, since none of these cases is a stored message.
        rig.talk->showTalk(c.talk);
        EXPECT_EQ(seen(rig), c.seen);
        rig.talk->closeWindows();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
