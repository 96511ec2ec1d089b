#pragma once
// Talk over a small window of its own: the two panes, the typing frame and the kibitz
// row, with a recording server link, reporter, sound player and shell.
#include "lobby_test_fakes.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include "support/recording_sound_player.h"
#include "base/text_styles.h"
#include "game/captions.h"
#include "lobby/known_players.h"
#include "lobby/styled_append.h"
#include "lobby/talk.h"
#include "platform/style_conversion.h"
#include <QDateTime>
#include <QFile>

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A line of a pane as the user sees it: its text and its colour.
struct ShownLine {
    QString text;
    QColor colour;
    bool operator==(const ShownLine&) const = default;
};

inline std::vector<ShownLine> shownLines(const QTextDocument& document)
{
    std::vector<ShownLine> lines;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty() && !b.next().isValid() && lines.empty())
            break;
        const auto formats = b.textFormats();
        lines.push_back({b.text(), formats.isEmpty() ? QColor() : formats.front().format.foreground().color()});
    }
    return lines;
}

// The pane's lines once the lines of this turn of the event loop are written.
inline std::vector<ShownLine> shownLines(QPlainTextEdit& pane)
{
    flushTalk(pane);
    return shownLines(*pane.document());
}

// A talk line's facts as the dispatcher hands them: the user's own when its speaker is
// "You"; words as the line has them after the label, nothing when it had none.
inline TalkLine talkLine(TalkLine::Kind kind, const QString& speaker, std::optional<QString> words,
                         const QString& partner = QString())
{
    TalkLine t;
    t.kind = kind;
    t.speaker = speaker;
    t.fromYou = speaker == QLatin1String("You");
    t.partner = partner;
    t.text = std::move(words);
    return t;
}

struct TalkRig {
    QTemporaryDir data;
    FakeServer server;
    RecordingReporter reporter;
    FakeTerminal terminal;
    RecordingSoundPlayer sound;
    RecordingShellExecutor shell;
    Settings settings;
    TextStyles styles = textStylesOf(settings);
    GameState game;
    KnownPlayers lists;
    QDateTime now = QDateTime(QDate(2026, 3, 14), QTime(15, 7, 9), Qt::UTC);
    QWidget window;
    QPlainTextEdit* kibitz = new QPlainTextEdit(&window);
    QPlainTextEdit* shouts = new QPlainTextEdit(&window);
    QWidget* typingFrame = new QWidget(&window);
    QWidget* kibitzRow = new QWidget(&window);
    int serverPaneScrolls = 0;
    bool progressShown = false;
    std::unique_ptr<Talk> talk;

    TalkRig()
    {
        new QGridLayout(kibitzRow);
        server.online = server.connected = true;
        talk = std::make_unique<Talk>(
            TalkParts{server, reporter, terminal, sound, [this]() -> ShellExecutor& { return shell; }, settings,
                      styles, game, lists, data.path(), "/nowhere", [this] { return now; }, 15,
                      [this] { return progressShown; }},
            TalkPaneParts{*kibitz, *shouts, *typingFrame, *kibitzRow, window, [this] { ++serverPaneScrolls; }});
        window.resize(640, 400);
        kibitz->setGeometry(0, 0, 320, 200);
        shouts->setGeometry(320, 0, 320, 200);
        typingFrame->setGeometry(320, 200, 320, 60);
        kibitzRow->setGeometry(0, 200, 320, 52);
    }
    ~TalkRig() { talk.reset(); }

    void players(const QString& first, const QString& second)
    {
        game.facts.player1 = first;
        game.facts.player2 = second;
    }
    QColor colour(TextStyleId id) const { return colourOf(styles[id].colour); }
    void writeData(const QString& name, const QByteArray& bytes)
    {
        QFile file(data.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};
