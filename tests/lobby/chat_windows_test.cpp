// The private chat windows: opened by a tell, found again by their partner, and Enter
// sends what was typed as one tell.
#include "talk_fixture.h"
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

namespace {

// A private line with the partner; words as the dispatcher cuts them, after the colon.
TalkLine say(const QString& partner, const QString& words, bool fromYou = false)
{
    return talkLine(TalkLine::Kind::Say, fromYou ? QStringLiteral("You") : partner, words, partner);
}

TalkLine shout(const QString& shouter, const QString& words)
{
    return talkLine(TalkLine::Kind::Shout, shouter, words);
}

void typeAndEnter(ChatWindow& window, const QString& text)
{
    window.input()->setPlainText(text);
    QTest::keyClick(window.input(), Qt::Key_Return);
}

} // namespace

TEST(ChatWindows, ATellOpensAWindowCaptionedWithThePartnerAndLaterLinesFindIt)
{
    TalkRig rig;
    rig.talk->showTalk(say("bob", " hi"));
    ASSERT_EQ(rig.talk->chats().windows().size(), 1);
    ChatWindow* bob = rig.talk->chats().windows().front();
    EXPECT_EQ(bob->windowTitle(), "bob");
    EXPECT_EQ(bob->chatWith(), "bob");
    EXPECT_TRUE(bob->isVisible());
    // A normal window: it does not stay above the user's other windows.
    EXPECT_FALSE(bob->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bob->testAttribute(Qt::WA_ShowWithoutActivating));

    rig.talk->showTalk(say("bob", " fine", true));
    // Another letter case is another player, with a window of his own.
    rig.talk->showTalk(say("Bob", " other"));
    ASSERT_EQ(rig.talk->chats().windows().size(), 2);
    rig.talk->chats().windows().back()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownLines(*bob->history()),
              (std::vector<ShownLine>{{"bob:  hi", rig.colour(TextStyleId::KibitzOpponent)},
                                      {"You:  fine", rig.colour(TextStyleId::KibitzYou)}}));

    // The player command shows the open window instead of a second one.
    rig.talk->openChat(QStringLiteral("bob"));
    EXPECT_EQ(rig.talk->chats().windows().size(), 1);
    rig.talk->openChat(QStringLiteral("ann"));
    EXPECT_EQ(rig.talk->chats().windows().size(), 2);

    bob->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rig.talk->chats().windows().size(), 1);
    EXPECT_EQ(rig.talk->chats().find("bob"), nullptr);
}

// The history is read line by line with the arrow keys, as the main window's panes
// are: the caret walks its lines, typing changes nothing, and Tab goes on to the box.
TEST(ChatWindows, TheHistoryIsReadLineByLineWithTheArrows)
{
    TalkRig rig;
    rig.talk->showTalk(say("bob", " hi"));
    rig.talk->showTalk(say("bob", " fine", true));
    ChatWindow* bob = rig.talk->chats().find("bob");
    ASSERT_TRUE(bob);
    QPlainTextEdit* history = bob->history();
    flushTalk(*history);
    bob->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bob));
    history->setFocus();
    history->moveCursor(QTextCursor::Start);
    QTest::keyClick(history, Qt::Key_Down);
    EXPECT_EQ(history->textCursor().block().text(), "You:  fine");
    QTest::keyClicks(history, "x");
    EXPECT_EQ(history->textCursor().block().text(), "You:  fine");
    EXPECT_FALSE(history->toPlainText().contains(u'x'));
    QTest::keyClick(history, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bob->input());
}

TEST(ChatWindows, TheHistoryDropsGammonBotLinesAndAFirstWordYouWithoutColonIsThePartners)
{
    TalkRig rig;
    rig.settings.prfSKibitz = true;
    rig.talk->openChat(QStringLiteral("Shouts.."));
    ChatWindow* w = rig.talk->chats().find("Shouts..");
    ASSERT_NE(w, nullptr);
    rig.talk->showTalk(shout("xGammonBot_3", " buy"));
    rig.talk->showTalk(shout("", " "));
    EXPECT_TRUE(rig.sound.played().isEmpty());
    rig.talk->showTalk(shout("You", " fine"));
    EXPECT_EQ(shownLines(*w->history()),
              (std::vector<ShownLine>{{"You shout:  fine", rig.colour(TextStyleId::KibitzOpponent)}}));
    EXPECT_EQ(rig.sound.played().size(), 1);
    EXPECT_EQ(rig.talk->chats().open("GammonBot_1"), nullptr);
}

TEST(ChatWindows, EnterSendsOneTellLineAndTheHistoryWaitsForTheEcho)
{
    TalkRig rig;
    ChatWindow* w = rig.talk->chats().open("bob");
    const struct {
        const char* typed;
        const char* sent;   // nothing: nothing sent
    } cases[] = {
        {"hello", "tell bob hello"},
        {"hi\r\nresign", "tell bob hi resign"},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        rig.server.sent.clear();
        typeAndEnter(*w, c.typed);
        EXPECT_EQ(rig.server.sent, c.sent ? QStringList{c.sent} : QStringList());
        EXPECT_TRUE(w->input()->toPlainText().isEmpty());
    }
    flushTalk(*w->history());
    EXPECT_TRUE(w->history()->toPlainText().isEmpty());
    EXPECT_TRUE(rig.reporter.entries().isEmpty());
}

TEST(ChatWindows, OfflineEnterTellsTheUserAndKeepsTheText)
{
    TalkRig rig;
    rig.server.connected = false;
    ChatWindow* w = rig.talk->chats().open("bob");
    typeAndEnter(*w, "are you there");
    EXPECT_TRUE(rig.server.sent.isEmpty());
    EXPECT_EQ(rig.reporter.texts(), QStringList{"Could not send message..check your connection and try again"});
    EXPECT_EQ(w->input()->toPlainText(), "are you there");
    typeAndEnter(*w, "");
    EXPECT_EQ(rig.reporter.texts().size(), 1);
}

TEST(ChatWindows, TheShoutsWindowSendsShoutsAndGetsEveryShout)
{
    TalkRig rig;
    rig.talk->openChat(QStringLiteral("Shouts.."));
    ChatWindow* w = rig.talk->chats().find("Shouts..");
    ASSERT_NE(w, nullptr);
    typeAndEnter(*w, "hi all");
    EXPECT_EQ(rig.server.sent, QStringList{"shout hi all"});
    rig.talk->showTalk(shout("ann", " hey"));
    flushTalk(*w->history());
    EXPECT_EQ(w->history()->toPlainText(), "ann shouts:  hey");
}

// Only the window opened for "Shouts.." itself shouts; a window is found by the partner
// it was opened for, exactly as written, and sends to him.
TEST(ChatWindows, EachWindowSendsToThePartnerItWasOpenedFor)
{
    TalkRig rig;
    const struct {
        const char* partner;
        const char* sent;
    } cases[] = {
        {"Shouts..", "shout hi"},
        {"shouts..", "tell shouts.. hi"},
        {"Shouts", "tell Shouts hi"},
        {"bob", "tell bob hi"},
    };
    for (const auto& c : cases)
        rig.talk->openChat(QString::fromLatin1(c.partner));
    ASSERT_EQ(rig.talk->chats().windows().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner);
        ChatWindow* w = rig.talk->chats().find(QString::fromLatin1(c.partner));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->chatWith(), QString::fromLatin1(c.partner));
        rig.server.sent.clear();
        typeAndEnter(*w, "hi");
        EXPECT_EQ(rig.server.sent, QStringList{c.sent});
    }
}

// A window is its partner's whatever its caption reads later: it is found by him and
// sends as it was opened to.
TEST(ChatWindows, AWindowKeepsItsPartnerWhenItsCaptionChanges)
{
    TalkRig rig;
    rig.talk->openChat(QStringLiteral("Shouts.."));
    rig.talk->openChat(QStringLiteral("bob"));
    ChatWindow* shouts = rig.talk->chats().find("Shouts..");
    ChatWindow* bob = rig.talk->chats().find("bob");
    ASSERT_NE(shouts, nullptr);
    ASSERT_NE(bob, nullptr);
    shouts->setWindowTitle(QStringLiteral("bob"));
    bob->setWindowTitle(QStringLiteral("Shouts.."));
    EXPECT_EQ(rig.talk->chats().find("bob"), bob);
    EXPECT_EQ(rig.talk->chats().find("Shouts.."), shouts);
    typeAndEnter(*shouts, "hi all");
    typeAndEnter(*bob, "hi");
    EXPECT_EQ(rig.server.sent, (QStringList{"shout hi all", "tell bob hi"}));
}

TEST(ChatWindows, OfflineTheShoutsWindowTellsTheUserAndKeepsTheText)
{
    TalkRig rig;
    rig.server.connected = false;
    rig.talk->openChat(QStringLiteral("Shouts.."));
    ChatWindow* w = rig.talk->chats().find("Shouts..");
    ASSERT_NE(w, nullptr);
    typeAndEnter(*w, "hi all");
    EXPECT_TRUE(rig.server.sent.isEmpty());
    EXPECT_EQ(rig.reporter.texts(), QStringList{"Could not send message..check your connection and try again"});
    EXPECT_EQ(w->input()->toPlainText(), "hi all");
}

TEST(ChatWindows, AClosedWindowInItsNormalStateLeavesItsSizeAndPlaceInTwips)
{
    TalkRig rig;
    ChatWindow* w = rig.talk->chats().open("bob");
    w->move(40, 30);
    const QRect g = w->geometry();
    rig.talk->closeWindows();
    EXPECT_EQ(rig.settings.cWidth, g.width() * 15);
    EXPECT_EQ(rig.settings.cHeight, g.height() * 15);
    EXPECT_EQ(rig.settings.chatXloc, g.x() * 15);
    EXPECT_EQ(rig.settings.chatYloc, g.y() * 15);

    rig.settings.cWidth = 7;
    ChatWindow* small = rig.talk->chats().open("ann");
    small->showMinimized();
    small->setWindowState(Qt::WindowMinimized);
    small->close();
    EXPECT_EQ(rig.settings.cWidth, 7);
}

TEST(ChatWindows, AWindowClosedBeforeItsLinesAreWrittenLeavesNothingBehind)
{
    TalkRig rig;
    ChatWindow* w = rig.talk->chats().open("bob");
    ASSERT_NE(w, nullptr);
    w->showChat("bob:  bye", TextStyleId::KibitzOpponent);
    delete w;
    QCoreApplication::processEvents();
    ChatWindow* again = rig.talk->chats().open("bob");
    ASSERT_NE(again, nullptr);
    flushTalk(*again->history());
    EXPECT_TRUE(again->history()->toPlainText().isEmpty());
}

TEST(ChatWindows, APartnersNameIsTheWindowsTitleLetterForLetter)
{
    // The title's modified mark "[*]" would be left out of a name that holds it.
    TalkRig rig;
    for (const QString& partner : {QStringLiteral("<h1>BIG</h1>"), QStringLiteral("a[*]b"), QStringLiteral("[*][*]")}) {
        SCOPED_TRACE(partner.toStdString());
        rig.talk->showTalk(say(partner, " hi"));
        ChatWindow* chat = rig.talk->chats().windows().back();
        ASSERT_TRUE(chat->windowHandle());
        EXPECT_EQ(chat->windowHandle()->title(), partner);
        EXPECT_EQ(chat->chatWith(), partner);
    }
}

TEST(ChatWindows, ANewWindowOpensBesideTheMainWindowWithinTheScreen)
{
    const QRect screen(0, 0, 1920, 1080);
    const QSize chat(322, 229);
    const struct {
        const char* what;
        QRect main;
        int openBefore;
        QPoint at;
    } cases[] = {
        {"room on the right", QRect(100, 50, 1200, 800), 0, QPoint(1300, 50)},
        {"the second a step lower", QRect(100, 50, 1200, 800), 1, QPoint(1300, 80)},
        {"no room on the right", QRect(700, 50, 1200, 800), 0, QPoint(378, 50)},
        {"a full-width window", QRect(0, 0, 1920, 1040), 0, QPoint(1598, 0)},
        {"never below the screen", QRect(100, 50, 1200, 800), 40, QPoint(1300, 851)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(besideMainWindow(c.main, chat, screen, c.openBefore), c.at);
    }
}

// Tells from many names open no more than the bound of windows; the others' lines go
// to the kibitz pane, after one line saying why, and a partner with a window keeps
// getting his there. A closed window makes room for the next new partner.
TEST(ChatWindows, TellsFromManyNamesOpenNoMoreThanTheBoundAndTheRestShowInTheKibitzPane)
{
    TalkRig rig;
    constexpr int kNames = 300;
    for (int i = 0; i < kNames; ++i)
        rig.talk->showTalk(say(QStringLiteral("p%1").arg(i), QStringLiteral(" hello %1").arg(i)));
    const QList<ChatWindow*> open = rig.talk->chats().windows();
    ASSERT_EQ(open.size(), ChatWindows::kMaxOpen);
    EXPECT_EQ(open.back()->chatWith(), QStringLiteral("p%1").arg(ChatWindows::kMaxOpen - 1));

    rig.talk->showTalk(say("p0", " again"));
    rig.talk->showTalk(say("p250", " me too", true));
    EXPECT_EQ(shownLines(*open.front()->history()).back().text, "p0:  again");

    std::vector<ShownLine> kibitz = shownLines(*rig.kibitz);
    ASSERT_EQ(kibitz.size(), std::size_t(kNames - ChatWindows::kMaxOpen + 2));
    EXPECT_EQ(kibitz.front().text,
              QStringLiteral("%1 chat windows are open: private lines of players without a window are shown here "
                             "until one is closed.")
                  .arg(ChatWindows::kMaxOpen));
    for (int i = ChatWindows::kMaxOpen; i < kNames; ++i) {
        const ShownLine& shown = kibitz[std::size_t(i - ChatWindows::kMaxOpen + 1)];
        ASSERT_EQ(shown.text, QStringLiteral("p%1:  hello %1").arg(i));
        EXPECT_EQ(shown.colour, rig.colour(TextStyleId::KibitzWatcher));
    }
    // The user's own line says whom it went to.
    EXPECT_EQ(kibitz.back().text, "You to p250:  me too");

    open.front()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    rig.talk->showTalk(say("late", " a window again"));
    ASSERT_EQ(rig.talk->chats().windows().size(), ChatWindows::kMaxOpen);
    EXPECT_EQ(rig.talk->chats().windows().back()->chatWith(), "late");
    // Full again: said again, once.
    rig.talk->showTalk(say("later", " one"));
    rig.talk->showTalk(say("latest", " two"));
    kibitz = shownLines(*rig.kibitz);
    ASSERT_GE(kibitz.size(), 3u);
    EXPECT_EQ(kibitz[kibitz.size() - 3].text.left(25), QStringLiteral("%1 chat windows are open:").arg(ChatWindows::kMaxOpen));
    EXPECT_EQ(kibitz[kibitz.size() - 2].text, "later:  one");
    EXPECT_EQ(kibitz.back().text, "latest:  two");

    // The player's own command still opens the window he asks for.
    rig.talk->openChat("mine");
    EXPECT_EQ(rig.talk->chats().windows().size(), ChatWindows::kMaxOpen + 1);
}
