// Talk in the running program: the server's talk lines reach the panes and the chat
// windows through the dispatcher, and what the user types or picks reaches the server
// byte for byte.
#include "online_fixture.h"
#include "found_by_name.h"
#include "mainwindow/server_pane.h"
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include "display/full_screen_window.h"


namespace {

// Fixed clock time in UTC. dora's message is sent 300 s before it, to show as "5 minutes ago", and
// a canned line's datetime expands from it to 03:07:09 PM.
const QDateTime kNow(QDate(2026, 3, 14), QTime(15, 7, 9), Qt::UTC);

// Logs in through OnlineProgram after adjustParts has fixed the clock and written a gag list, so
// timestamps and gag filtering are predictable.
struct TalkProgram : OnlineProgram {
    void adjustParts(ProgramParts& parts) override
    {
        // The clock callback returns kNow on every call.
        parts.clock = [] { return kNow; };
        const QString data = QDir(documents).filePath("brenvoke");
        QDir().mkpath(data);
        // The list names Carl with a capital C; the expected panes lack carl's lines, so the match
        // ignores case.
        write(data + "/gaglist.txt", "Carl\r\n");
    }
    // ASSERT_TRUE in this void helper returns only from the helper, not from the test that calls
    // it.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Files below brenvoke in the documents folder, where the canned line files are read from.
    QString dataFile(const char* name) const { return QDir(documents).filePath(QStringLiteral("brenvoke/") + name); }
    QPlainTextEdit* pane(const char* name) { return window().findChild<QPlainTextEdit*>(name); }
    // Empty entries are dropped, so a trailing newline adds no line.
    QStringList lines(const char* name) { return pane(name)->toPlainText().split('\n', Qt::SkipEmptyParts); }
};

} // namespace

TEST_F(TalkProgram, TheServersTalkReachesThePanesAndTheChatWindows)
{
    // Seconds since the epoch, as dora's message line carries its send time.
    const QByteArray sent = QByteArray::number(kNow.toSecsSinceEpoch() - 300);
    QList<FakeFibsServer::Step> script = loginScript();
    // Among the kibitzes, "xGammonBot_1 spam" is dropped while "gammonbot_1 shown" is kept, as the
    // kibitz pane's expected lines show.
    script << FakeFibsServer::send("13 ann hello all\r\n"
                                   "17 hi ann\r\n"
                                   "13 carl gagged shout\r\n"
                                   "15 bob <b>bold?</b>\r\n"
                                   "15 xGammonBot_1 spam\r\n"
                                   "15 gammonbot_1 shown\r\n"
                                   "14 carl gagged whisper\r\n"
                                   "9 dora " + sent + " back soon, ok?\r\n"
                                   "12 bob psst\r\n"
                                   "16 bob yes\r\n")
           << FakeFibsServer::pause(50);
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->talk().chats().find("bob"); }, 10000));
    // A short wait after bob's chat window appears lets the remaining lines reach it.
    QTest::qWait(50);

    EXPECT_EQ(lines("txtShouts"), (QStringList{"ann shouts:  hello all", "You shout:  hi ann"}));
    EXPECT_EQ(lines("txtKibitzOutput"), (QStringList{"bob kibitzes:  <b>bold?</b>", "gammonbot_1 kibitzes:  shown",
                                                     "5 minutes ago  dora wrote this message: back soon, ok?"}));
    // The kibitz copy holds the same text as the visible pane.
    EXPECT_EQ(program->talk().panes().kibitzCopy().toPlainText(), pane("txtKibitzOutput")->toPlainText());
    ChatWindow* bob = program->talk().chats().find("bob");
    EXPECT_EQ(bob->history()->toPlainText(), "bob:  psst\nYou:  yes");
    // Both of bob's lines go into one chat window: "12 bob psst" and the user's own "16 bob yes".
    EXPECT_EQ(program->talk().chats().windows().size(), 1);
    // Talk is not shown in the server pane any more.
    EXPECT_FALSE(window().serverPane().content().text().contains("hello all"));
    // After the talk, whoSays holds bob.
    EXPECT_EQ(state().session.whoSays, "bob");

    // The full-screen kibitz pane shows every kibitz line, those from before it was made too.
    window().command(Control::Full)->trigger();
    ASSERT_NE(program->board().fullScreenWindow(), nullptr);
    auto* full = program->board().fullScreenWindow()->findChild<QTextEdit*>("RichTextBox1");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->toPlainText(), pane("txtKibitzOutput")->toPlainText());
    // The second trigger of Full turns full screen off again.
    window().command(Control::Full)->trigger();
}

TEST_F(TalkProgram, TypedAndCannedLinesReachTheServerAsOneLineEach)
{
    // Written before the login so the menus are built from these lines. Picking "gl playername
    // datetime" with tokenPlayer bob and the clock at kNow sends "k gl bob  03:07:09 PM  ".
    write(dataFile("kibitz.txt"), "gl playername datetime\r\n");
    write(dataFile("server.txt"), "whois playername\r\n");
    QList<FakeFibsServer::Step> script = loginScript();
    script << FakeFibsServer::send("12 bob hi\r\n") << FakeFibsServer::expect("shout hi resign")
           << FakeFibsServer::expect("k gl") << FakeFibsServer::expect("whisper psst")
           << FakeFibsServer::expect("tell bob fine thanks") << FakeFibsServer::expect("k gl bob  03:07:09 PM  ")
           << FakeFibsServer::expect("whois bob") << FakeFibsServer::expect("k nice roll");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForLines(7)) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->talk().chats().find("bob"); }, 10000));
    // Set directly, this is the name that playername becomes in a canned line.
    game().tokenPlayer = "bob";

    TypedTalk& typed = program->talk().typed();
    // The two lines become one with a space: "hi\r\nresign" goes out as "shout hi resign".
    typed.txtType()->setPlainText("hi\r\nresign");
    QTest::keyClick(typed.txtType(), Qt::Key_Return);
    typed.txtkibitz()->setText("gl");
    QTest::keyClick(typed.txtkibitz(), Qt::Key_Return);
    // With whisper chosen, the same box sends "whisper psst".
    typed.opWhisper()->click();
    typed.txtkibitz()->setText("psst");
    QTest::keyClick(typed.txtkibitz(), Qt::Key_Return);
    ChatWindow* bob = program->talk().chats().find("bob");
    // The chat input's newline also becomes a space, giving "tell bob fine thanks".
    bob->input()->setPlainText("fine\nthanks");
    QTest::keyClick(bob->input(), Qt::Key_Return);

    QMenu* kibitz = window().findChild<QMenu*>("mnuKibitz1");
    ASSERT_NE(kibitz, nullptr);
    EXPECT_TRUE(window().menuBar()->actions().contains(kibitz->menuAction()));
    ASSERT_EQ(kibitz->actions().front()->text(), "gl playername datetime");
    kibitz->actions().front()->trigger();
    QMenu* serverMenu = window().findChild<QMenu*>("mnuServer1");
    // A server item is not sent; it fills the typing box with "whois bob", which goes out with
    // Return once terminal is chosen.
    serverMenu->actions().front()->trigger();
    EXPECT_EQ(typed.txtType()->toPlainText(), "whois bob");
    typed.opTerminal()->click();
    QTest::keyClick(typed.txtType(), Qt::Key_Return);

    // The full-screen window's kibitz line sends one line too.
    window().command(Control::Full)->trigger();
    QLineEdit* fullKibitz = program->board().fullScreenWindow()->kibitzLine();
    // "nice\r\nroll" goes out as the single line "k nice roll".
    fullKibitz->setText("nice\r\nroll");
    emit fullKibitz->returnPressed();
    window().command(Control::Full)->trigger();

    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    // The last seven lines received must be exactly these, in this order.
    EXPECT_TRUE(server.received().endsWith("shout hi resign\r\nk gl\r\nwhisper psst\r\ntell bob fine thanks\r\n"
                                           "k gl bob  03:07:09 PM  \r\nwhois bob\r\nk nice roll\r\n"));
}

TEST_F(TalkProgram, ANewMatchStartsWithAKibitzPaneOfItsOwnAlsoWhenTheLinesComeTogether)
{
    QList<FakeFibsServer::Step> script = loginScript();
    // "last match" arrives alone; after the pause, "well played", the join and "good luck" come in
    // one packet.
    script << FakeFibsServer::send("15 bob last match\r\n") << FakeFibsServer::pause(100)
           << FakeFibsServer::send("15 bob well played\r\n"
                                   "** Player bob has joined you for a 3 point match.\r\n"
                                   "15 bob good luck\r\n"
                                   "19 have fun\r\n")
           << FakeFibsServer::pause(50);
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    // Only the lines after the join stay in the visible pane, even though three of them arrived
    // together.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines("txtKibitzOutput").size() == 2; }, 10000))
        << lines("txtKibitzOutput").join('|').toStdString();
    QTest::qWait(50);
    EXPECT_EQ(lines("txtKibitzOutput"), (QStringList{"bob kibitzes:  good luck", "You kibitz:  have fun"}));
    // The copy keeps all four kibitzes, the previous match's too.
    EXPECT_EQ(program->talk().panes().kibitzCopy().toPlainText(),
              "bob kibitzes:  last match\nbob kibitzes:  well played\nbob kibitzes:  good luck\nYou kibitz:  have fun");
}

namespace {

// Writes no gag list or canned files, so the first login copies the shipped ones.
struct FirstStartTalk : OnlineProgram {
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        // An unreadable file gives empty bytes, which the shipped-file check then catches.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList shownItems(const char* menu)
    {
        // Only visible items count, in menu order.
        QStringList shown;
        for (QAction* item : window().findChild<QMenu*>(menu)->actions())
            if (item->isVisible())
                shown << item->text();
        return shown;
    }
};

} // namespace

TEST_F(FirstStartTalk, TheShippedCannedLinesFillTheMenusAtTheFirstLogin)
{
    const struct {
        const char* file;
        const char* menu;
        const char* someLine;
        const char* editEntry;
    } cases[] = {
        {"kibitz.txt", "mnuKibitz1", "gg playername", "Edit Kibitz.txt"},
        {"shouts.txt", "mnuShout1", "Hello everyone", "Edit Shouts.txt"},
        {"server.txt", "mnuServer1", "whois playername", "Edit server.txt"},
    };
    FakeFibsServer server(loginScript());
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    // Nothing the first start copies, or finds missing, gives an error.
    EXPECT_FALSE(window().serverPane().content().text().contains("Error in"))
        << window().serverPane().content().text().toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The shipped copy lies in the built program's folder, and the user's copy must match it
        // byte for byte.
        const QByteArray shipped = read(QDir(builtProgramFolder()).filePath(c.file));
        EXPECT_FALSE(shipped.isEmpty());
        EXPECT_EQ(read(QDir(documents).filePath(QStringLiteral("brenvoke/") + c.file)), shipped);
        const QStringList items = shownItems(c.menu);
        // Each nonempty CRLF-separated line is one item in file order, so the file's last line
        // must be the edit entry.
        EXPECT_EQ(items, QString::fromLatin1(shipped).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
        EXPECT_TRUE(items.contains(c.someLine));
        EXPECT_EQ(items.back(), c.editEntry);
    }
}

using TalkLayout = ProgramFixture;

TEST_F(TalkLayout, TheKibitzBoxShowsALongLineWholeUnderTheKibitzPaneAtEveryWindowWidth)
{
    const QString said = QStringLiteral("good luck and have fun to both of you");
    // The labels get long texts before the relayout, so their widths are counted in it.
    const std::pair<const char*, const char*> texts[] = {{"lblTime", "12:36:40 PM"}, {"lblPlayer1", "You"},
                                                         {"lblPlayer2", "bob"},
                                                         {"lblStatus", "It's your turn to roll or double"}};
    for (const auto& [name, text] : texts)
        foundByName<QLabel>(window(), name)->setText(text);
    window().relayOutLabels();
    QLineEdit* box = program->talk().typed().txtkibitz();
    box->setText(said);
    QWidget* panel = window().findChild<QWidget*>("Picture2");
    QWidget* pane = window().findChild<QWidget*>("txtKibitzOutput");
    const QWidget* parts[] = {box, program->talk().typed().opKibitz(), program->talk().typed().opWhisper(),
                              window().label(WindowLabel::Clock), window().label(WindowLabel::Status)};
    // SCOPED_TRACE shows the window's actual width, which can differ from the width asked for.
    for (const int width : {200, 1029, 1280, 1600}) {
        window().resize(width, 800);
        QCoreApplication::processEvents();
        SCOPED_TRACE(window().width());
        // The box must fit the whole text plus 12 px, and be at most 8 px narrower than the kibitz
        // pane.
        EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(said) + 12);
        EXPECT_GE(box->width(), pane->width() - 8);
        EXPECT_GE(window().label(WindowLabel::Clock)->width(), window().label(WindowLabel::Clock)->sizeHint().width());
        for (const QWidget* part : parts) {
            // Each part's rectangle, in Picture2's coordinates, must lie inside the panel and
            // overlap no other part, with every pair checked both ways.
            const QRect at(part->mapTo(panel, QPoint(0, 0)), part->size());
            EXPECT_TRUE(panel->rect().contains(at)) << part->objectName().toStdString();
            for (const QWidget* other : parts) {
                const QRect there(other->mapTo(panel, QPoint(0, 0)), other->size());
                if (other != part) {
                    EXPECT_FALSE(at.intersects(there))
                        << part->objectName().toStdString() << " covers " << other->objectName().toStdString();
                }
            }
        }
    }
}
