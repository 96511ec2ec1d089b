#include "mainwindow/main_window.h"
#include "base/reporter.h"
#include "game/board_ui.h"
#include "base/error_text.h"
#include "dialogs/dialog_menus.h"
#include "base/first_run.h"
#include "base/log_files.h"
#include "mainwindow/board_services.h"
#include "mainwindow/dialog_services.h"
#include "session/lobby.h"
#include "mainwindow/log.h"
#include "base/records.h"
#include "mainwindow/server_pane.h"
#include "mainwindow/session_services.h"
#include "platform/style_conversion.h"
#include "mainwindow/wheel_router.h"
#include "base/secret_store.h"
#include "base/settings_io.h"
#include "base/settings_store.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <tuple>

namespace {

const QString missingFiles = QStringLiteral(" Oops: Could not find some required files");
const QString loadingFailed = QStringLiteral("There was an error loading settings.");
const QString statusPrefix = QStringLiteral("brenvoke Backgammon ver.");
const QString rescued = QStringLiteral("oops.log file contains lost game data");
const QString neutralizeFailed = QStringLiteral("error in neutralize settings ");
const QString offlineClock = QStringLiteral("offline");

const QString connectCaption = QStringLiteral("Connect");
const QString boardLobbyToolTip = QStringLiteral("Toggle Player List / Board Views");

struct ToolButtonSpec {
    const char* name;
    const char* toolTip;
    const char* caption;
    bool enabledOffline;
};
constexpr ToolButtonSpec toolButtons[] = {
    {"cmdUndo", "Undo the move", "Undo", false},
    {"cmdAccept", "Accept / Take", "Accept", false},
    {"cmdgreedy", "Toggle Greedy", "Greedy", false},
    {"cmdRefresh", "Refresh the board position.", "Refresh", false},
    {"cmdReject", "Reject / Pass", "Reject", false},
    {"cmdToggleReady", "Toggle Ready", "Ready", false},
    {"cmdDouble", "Ask GnuBG Hint", "Hint", true},
    {"cmdDouble2", "Toggle Auto Roll", "Auto Roll", false},
    {"cmdTrophy", "Start a new game", "New Game", true},
};

// Commands of the online session, off while offline. They live in the window so the
// subsystems that make them work can place them in their menus.
struct CommandSpec {
    const char* name;
    const char* caption;
};
constexpr CommandSpec onlineCommands[] = {
    {"mnuIgnore", "Ignore "}, {"mnuLeave", "Leave"},
    {"mnuListRefresh", "Refresh"}, {"mnuLook", "Look"}, {"mnuNotify", "Toggle Notify"},
    {"mnuReady", "Toggle Ready"}, {"mnuRefresh", "Refresh Board"}, {"mnuRepbot", "RepBot"},
    {"mnuRepBotAsk", "Ask RepBot"}, {"mnuReport", "Toggle Report"}, {"mnuSetBoardstyle", "Set Boardstyle 3"},
    {"mnuStopWatch", "Stop Watching"}, {"mnutoggledouble", "Toggle Double"},
    {"mnuToggleMoreboards", "Toggle MoreBoards"}, {"mnuWatchers", "Show Watchers"},
    {"mnuWhois", "Whois"}, {"mnuAway", "Toggle Away"}, {"mnuGreedy", "Toggle Greedy"},
    {"mnuAutoInvite", "Auto Invite"}, {"mnuJoin", "Join"}, {"mnuSaved", "Show Dropped games"},
    {"mnuChat", "Chat"}, {"mnuInvite", "Invite"},
};
// Player commands that stay on offline: Watch sends only while online, and the friends
// file is the user's own.
constexpr CommandSpec offlinePlayerCommands[] = {{"mnuWatch", "Watch"}, {"mnuListAddBuddy", "Friends (Add/Remove)"}};
// Answers to a double, on while connected; the game switches them with each offer.
constexpr CommandSpec doubleAnswers[] = {{"mnuAccept", "Accept"}, {"mnuReject", "Reject"}};

// The labels of names, scores and pips, and the settings that style them.
struct LabelFont {
    const char* names[2];
    QString Settings::*font;
    qint32 Settings::*colour;
    float Settings::*size;
};
const LabelFont labelFonts[] = {
    {{"lblPlayer1", "lblPlayer2"}, &Settings::prfFontNameNames, &Settings::prfFontColorNames, &Settings::prfFontSizeNames},
    {{"lblScore1", "lblScore2"}, &Settings::prfFontNameScore, &Settings::prfFontColorScore, &Settings::prfFontSizeScore},
    {{"lblpipb", "lblpipw"}, &Settings::prfFontNamePips, &Settings::prfFontColorPips, &Settings::prfFontSizePips},
    {{"lblMatch", nullptr}, &Settings::prfFontNameMatch, &Settings::prfFontColorMatch, &Settings::prfFontSizeMatch},
};

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(BRENVOKE_VERSION_MAJOR).arg(BRENVOKE_VERSION_MINOR).arg(BRENVOKE_VERSION_PATCH);
}

}

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent)
    , services_(std::move(services))
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("brenvoke"));
    state_.versionText = versionText();
    const QString report = getRegsettings(services_.store, state_.settings, services_.screen);
    state_.textStyles = textStylesOf(state_.settings);
    wheel_ = new WheelRouter(this);
    buildWindow();
    if (!report.isEmpty())
        services_.reporter.message(report, QString(), Reporter::Icon::Exclamation);
}

MainWindow::~MainWindow() = default;

namespace {

// Design sizes of the fixed parts, pixels.
constexpr QSize boardWithoutStyle(640, 480);
constexpr int typingFrameHeight = 56;
// Two lines: the kibitz box, then its choices and the clock.
constexpr int kibitzInputHeight = 52;
constexpr int shoutsTop = 6;
constexpr int labelRowHeight = 22;

QPlainTextEdit* addTextPane(QWidget* parent, const char* name)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setReadOnly(true);
    // Always on from showPaneScrollBars(), after the first paint.
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return pane;
}

QWidget* addPanel(QWidget* parent, const char* name, const QColor& background = QColor())
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    if (background.isValid()) {
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, background);
        panel->setPalette(palette);
    }
    return panel;
}

}

void MainWindow::buildWindow()
{
    buildMenus();
    auto* central = new QWidget(this);
    central->installEventFilter(this);
    setCentralWidget(central);

    buildToolbar();
    board_ = addPanel(central, "BoardShow", QColor(0x1f, 0x3d, 0x24));
    playerListView_ = addPanel(central, "picListView", QColor(0x20, 0x20, 0x20));
    playerListView_->hide();

    QWidget* lower = lowerPanel_ = addPanel(central, "Picture2", QColor(0x2b, 0x2b, 0x2b));
    kibitzOutput_ = addTextPane(lower, "txtKibitzOutput");
    // Like the shouts' typing frame: the kibitz box across the first line, under the
    // whole kibitz pane; its kibitz or whisper choice (put in by talk) and the clock on
    // the second.
    QWidget* kibitzRow = kibitzRow_ = addPanel(lower, "picKibitz");
    auto* kibitzLayout = new QGridLayout(kibitzRow);
    kibitzLayout->setContentsMargins(2, 2, 2, 2);
    kibitzLayout->setSpacing(2);
    kibitzLayout->setColumnStretch(2, 1);
    const char* lowerLabels[] = {"lblPlayer1", "lblScore1", "lblpipb", "lblMatch", "lblPlayer2", "lblScore2",
                                 "lblpipw", "lblStatus", "lblTime", "lblwinsB", "lblwinsW"};
    for (const char* name : lowerLabels) {
        auto* label = new QLabel(lower);
        label->setObjectName(QString::fromLatin1(name));
        labels_.insert(label->objectName(), label);
    }
    QLabel* clock = labels_.value(QStringLiteral("lblTime"));
    clock->setParent(kibitzRow);
    kibitzLayout->addWidget(clock, 1, 3);
    QPalette light = labels_.value(QStringLiteral("lblStatus"))->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    labels_.value(QStringLiteral("lblStatus"))->setPalette(light);
    clock->setPalette(light);
    for (const char* wins : {"lblwinsB", "lblwinsW"})
        labels_.value(QString::fromLatin1(wins))->setPalette(light);

    QWidget* right = rightPane_ = addPanel(central, "picList");
    shouts_ = addTextPane(right, "txtShouts");
    typingFrame_ = addPanel(right, "Frame1");
    auto* counts = counts_ = new QGroupBox(right);
    counts->setObjectName(QStringLiteral("Frame3"));
    auto* countGrid = new QGridLayout(counts);
    const std::pair<const char*, const char*> counters[] = {
        {"lblAll", "Total Players"}, {"lblReady", "Ready to play"}, {"lblFriends", "Friends"}};
    countGrid->setContentsMargins(6, 2, 6, 2);
    countGrid->setVerticalSpacing(2);
    int column = 0;
    for (const auto& [name, caption] : counters) {
        auto* label = new QLabel(counts);
        label->setObjectName(QString::fromLatin1(name));
        countGrid->addWidget(new QLabel(QString::fromLatin1(caption), counts), 0, column++);
        countGrid->addWidget(label, 0, column++);
        labels_.insert(label->objectName(), label);
    }
    serverPane_ = new ServerPane(right, counts);
    serverPane_->setServerStyle(state_.textStyles[TextStyleId::Server]);
    countGrid->addWidget(serverPane_->holdBox(), 1, 0, 1, column);
    layOut();
}

void MainWindow::buildToolbar()
{
    QWidget* toolbar = toolbar_ = addPanel(centralWidget(), "Picture1");
    auto* toolRow = new QHBoxLayout(toolbar);
    toolRow->setContentsMargins(2, 2, 2, 2);
    auto* connectButton = new QToolButton(toolbar);
    connectButton->setObjectName(QStringLiteral("cmdExit"));
    connectButton->setText(connectCaption);
    connectButton->setEnabled(false);
    toolRow->addWidget(connectButton);
    buttons_.insert(connectButton->objectName(), connectButton);
    for (const auto& spec : toolButtons) {
        auto* button = new QToolButton(toolbar);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setToolTip(QString::fromLatin1(spec.toolTip));
        button->setText(QString::fromLatin1(spec.caption));
        button->setEnabled(false);
        toolRow->addWidget(button);
        buttons_.insert(button->objectName(), button);
    }
    auto* toggle = new QToolButton(toolbar);
    toggle->setObjectName(QStringLiteral("cmdBoardLobby"));
    toggle->setToolTip(boardLobbyToolTip);
    toggle->setText(QStringLiteral("Board / Player List"));
    connect(toggle, &QToolButton::clicked, this, &MainWindow::toggleBoardAndPlayerList);
    toolRow->addWidget(toggle);
    toolRow->addStretch();
}

void MainWindow::setBoardWidget(QWidget* board)
{
    QWidget* central = centralWidget();
    if (board_ != board)
        delete board_;
    board_ = board;
    board->setParent(central);
    board->setObjectName(QStringLiteral("BoardShow"));
    board->show();
    playerListView_->raise();
    layOut();
}

void MainWindow::toggleBoardAndPlayerList()
{
    QWidget* list = playerListView_;
    list->setVisible(!list->isVisible());
    if (list->isVisible())
        list->raise();
}

QSize MainWindow::boardSize() const
{
    const QSize size = services_.board.boardSize();
    return size.isEmpty() ? boardWithoutStyle : size;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        layOut();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layOut()
{
    QWidget* central = centralWidget();
    const PaneSizes sizes{central->size(), boardSize(), toolbar_->sizeHint().height(), typingFrameHeight,
                          kibitzInputHeight, shoutsTop};
    const MainLayout l = layoutMainWindow(sizes);
    toolbar_->setGeometry(l.toolbar.adjusted(0, 0, std::max(0, l.rightPane.width()), 0));
    board_->setGeometry(l.board);
    playerListView_->setGeometry(l.board);
    lowerPanel_->setGeometry(l.lowerPanel);
    kibitzOutput_->setGeometry(l.kibitzOutput);
    kibitzRow_->setGeometry(l.kibitzInput);
    rightPane_->setGeometry(l.rightPane.adjusted(0, l.toolbar.height(), 0, l.toolbar.height()));
    shouts_->setGeometry(l.shouts);
    typingFrame_->setGeometry(l.typingFrame);
    serverPane_->textBox()->setGeometry(l.terminal);
    QWidget* counts = counts_;
    counts->setGeometry(l.terminal.left(), l.countsTop, l.terminal.width(), counts->sizeHint().height());
    placeLowerLabels(l);
    keepControlsWhole(sizes);
}

void MainWindow::keepControlsWhole(const PaneSizes& sizes)
{
    // In full screen the window is only the menu strip over the full-screen board.
    if (state_.settings.prfFullScreen) {
        if (minimumSize() != QSize(0, 0))
            setMinimumSize(0, 0);
        return;
    }
    // The labels of the lower panel stand in rows from its top; the status line sits in
    // the middle of the typing row at its bottom and must stay below them.
    int labelsBottom = 0;
    for (const char* name : {"lblPlayer1", "lblPlayer2", "lblScore1", "lblScore2", "lblpipb", "lblpipw", "lblMatch",
                             "lblwinsB", "lblwinsW"}) {
        const QLabel* each = labels_.value(QString::fromLatin1(name));
        if (!each->isHidden())
            labelsBottom = std::max(labelsBottom, each->geometry().bottom() + 1);
    }
    const int statusHeight = labels_.value(QStringLiteral("lblStatus"))->height();
    const int textPane = serverPane_->textBox()->minimumSizeHint().height();
    PaneNeeds needs;
    needs.toolbarWidth = toolbar_->sizeHint().width();
    needs.counts = counts_->sizeHint();
    needs.textPaneHeight = textPane;
    needs.lowerPanelHeight = std::max(labelsBottom + kibitzInputHeight - kibitzInputHeight / 2 + statusHeight / 2,
                                      textPane + kibitzInputHeight);
    const QSize client = minimumClientSize(sizes, needs);
    const QSize wanted(client.width(), client.height() + menuBar()->sizeHint().height());
    if (minimumSize() != wanted)
        setMinimumSize(wanted);
}

void MainWindow::relayOutLabels()
{
    layOut();
}

void MainWindow::placeLowerLabels(const MainLayout& l)
{
    auto label = [this](const char* name) { return labels_.value(QString::fromLatin1(name)); };
    for (QLabel* each : labels_)
        each->adjustSize();
    const LabelLefts lefts = placeNameLabels(
        l.board.width(), {label("lblPlayer1")->width(), label("lblPlayer2")->width(), label("lblpipb")->width(),
                          label("lblMatch")->width(), label("lblStatus")->width()});
    const int top = 4;
    label("lblPlayer1")->move(lefts.player1, top);
    label("lblPlayer2")->move(lefts.player2, top);
    for (const char* name : {"lblScore1", "lblScore2"})
        label(name)->resize(lefts.scoreWidth, label(name)->height());
    label("lblScore1")->move(lefts.score1, top + labelRowHeight);
    label("lblScore2")->move(lefts.score2, top + labelRowHeight);
    label("lblpipb")->move(lefts.pipb, top + 2 * labelRowHeight);
    label("lblpipw")->move(lefts.pipw, top + 2 * labelRowHeight);
    // The engine's winning chances stand under the pip counts while that setting is on.
    label("lblwinsB")->move(lefts.pipb, top + 3 * labelRowHeight);
    label("lblwinsW")->move(lefts.pipw, top + 3 * labelRowHeight);
    for (const char* wins : {"lblwinsB", "lblwinsW"})
        label(wins)->setVisible(state_.settings.prfChance);
    label("lblMatch")->move(lefts.match, top + labelRowHeight);
    label("lblStatus")->move(std::max(0, lefts.status), l.statusTop - label("lblStatus")->height() / 2);
}

void MainWindow::buildMenus()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    QAction* connect = addCommand("mnuConnect", QStringLiteral("Play Online (%1)").arg(state_.settings.prfHost));
    connect->setShortcut(Qt::Key_F9);
    game->addAction(connect);
    game->addAction(addCommand("mnudisconnect", QStringLiteral("Disconnect")));
    game->addSeparator();
    QAction* offline = addCommand("mnuNew", QStringLiteral("Play offline against the computer"));
    offline->setShortcut(Qt::Key_F3);
    game->addAction(offline);
    QAction* loadPos = addCommand("mnuLoadJFPos", QStringLiteral("Open Jellyfish.pos file"));
    loadPos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    game->addAction(loadPos);
    // The match records' commands; the records make them work.
    const std::tuple<const char*, const char*, QKeySequence> records[] = {
        {"mnuSaveJF", "Save position as Jellyfish.pos", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {"mnuLog2mat", "Convert dravik.log to Jellyfish.mat", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"mnuMat2log", "Convert Jellyfish.mat to dravik.log", QKeySequence()},
        {"mnuViewSaved", "Open dravik game log file", QKeySequence()},
    };
    for (const auto& [name, caption, keys] : records) {
        QAction* command = addCommand(name, QString::fromLatin1(caption));
        command->setShortcut(keys);
        game->addAction(command);
    }
    // The board's display gives it its caption and its switch.
    game->addAction(addCommand("mnuFull", {}));
    game->addSeparator();
    QAction* exit = addCommand("mnuExit", QStringLiteral("Exit"));
    game->addAction(exit);
    connectCommand(QStringLiteral("mnuExit"), [this] { exitFromMenu(); });
    for (const auto& spec : onlineCommands)
        addCommand(spec.name, QString::fromLatin1(spec.caption));
    for (const auto& spec : offlinePlayerCommands)
        addCommand(spec.name, QString::fromLatin1(spec.caption));
    for (const auto& spec : doubleAnswers)
        addCommand(spec.name, QString::fromLatin1(spec.caption));
    addDialogMenu(dialogMenus().front());

    QMenu* action = menuBar()->addMenu(QStringLiteral("&Action"));
    action->setObjectName(QStringLiteral("mnuAction"));
    action->addAction(addCommand("mnuRoll", QStringLiteral("Roll")));
    for (const auto& spec : doubleAnswers)
        action->addAction(commands_.value(QString::fromLatin1(spec.name)));
    QAction* resign = addCommand("mnuResign", QStringLiteral("Resign"));
    resign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    action->addAction(resign);
    QAction* hint = commands_.value(QStringLiteral("mnutoggledouble"));
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->addAction(hint);
    action->addSeparator();
    for (const char* name : {"mnuRefresh", "mnuReady", "mnuAway", "mnuGreedy", "mnuNotify", "mnuReport",
                             "mnuToggleMoreboards", "mnuSetBoardstyle", "mnuJoin", "mnuLeave", "mnuStopWatch",
                             "mnuWatchers", "mnuSaved", "mnuAutoInvite"})
        action->addAction(commands_.value(QString::fromLatin1(name)));
    for (const DialogMenu& menu : dialogMenus().subspan(1))
        addDialogMenu(menu);
}

// The menus of the list files, the preferences, the web pages and the about box. Their
// commands stay off until the subsystem that makes them work wires them.
void MainWindow::addDialogMenu(const DialogMenu& spec)
{
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(spec.title));
    menu->setObjectName(QString::fromLatin1(spec.object));
    for (const MenuItem& item : spec.items) {
        QAction* action = addCommand(item.command, QString::fromLatin1(item.caption));
        action->setVisible(action->objectName() != kHiddenCommand);
        menu->addAction(action);
    }
}

QAction* MainWindow::addCommand(const char* name, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(false);
    commands_.insert(action->objectName(), action);
    return action;
}

QAction* MainWindow::command(const QString& name) const
{
    return commands_.value(name);
}

bool MainWindow::connectCommand(const QString& name, std::function<void()> handler)
{
    if (QAction* action = commands_.value(name)) {
        connect(action, &QAction::triggered, this, [handler] { handler(); });
        action->setEnabled(true);
    } else if (QToolButton* button = buttons_.value(name)) {
        connect(button, &QToolButton::clicked, this, [handler] { handler(); });
        button->setEnabled(true);
    } else {
        return false;
    }
    wired_.insert(name);
    return true;
}

QToolButton* MainWindow::addToolButton(const QString& name, const QString& toolTip, const QString& caption)
{
    QWidget* toolbar = toolbar_;
    auto* row = static_cast<QHBoxLayout*>(toolbar->layout());
    auto* button = new QToolButton(toolbar);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setText(caption);
    button->setEnabled(false);
    // Before the stretch that closes the row.
    row->insertWidget(row->count() - 1, button);
    buttons_.insert(name, button);
    return button;
}

void MainWindow::setCommandEnabled(const QString& name, bool enabled)
{
    const bool on = enabled && wired_.contains(name);
    if (QAction* action = commands_.value(name))
        action->setEnabled(on);
    if (QToolButton* button = buttons_.value(name))
        button->setEnabled(on);
}

bool MainWindow::load()
{
    auto& s = state_.settings;
    auto& paths = state_.paths;
    paths.programFolder = services_.programFolder;
    if (!QDir::setCurrent(paths.programFolder)) {
        failLoad(missingFiles, QStringLiteral("The program folder \"%1\" cannot be opened.").arg(paths.programFolder));
        return false;
    }
    wheel_->hook();
    paths.documentsFolder = services_.documentsFolder();
    // Without a documents folder the data folder goes to the home folder, never to a
    // folder the user cannot write.
    if (paths.documentsFolder.isEmpty())
        paths.documentsFolder = QDir::homePath();
    if (s.prfFirstTimer) {
        const auto firstRun = firstRunSetup(paths.documentsFolder, paths.programFolder, services_.store, services_.secrets);
        if (!firstRun.notice.isEmpty())
            serverPane_->showTerminal(firstRun.notice);
        if (firstRun.ran)
            services_.lobby.loadFriendsFile();
    }
    paths.dataFolder = QDir(paths.documentsFolder).filePath(QStringLiteral("brenvoke"));

    // The style variable is empty at start: the loader takes the stored style, or the
    // screen's default when none was stored.
    const QString style = s.prfBoardStyle.isEmpty()
        ? services_.store.get(kApplicationName, settingsSection, QStringLiteral("prfBoardStyle"))
        : s.prfBoardStyle;
    if (const QString missing = services_.board.setNewBoardStyle(style); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    applyRegularSize();
    layOut();
    state_.matchLines.gameLog.clear();
    state_.matchLines.watchLog.clear();
    services_.lobby.resetAutoInviteList();
    services_.lobby.clearPlayerLists();
    services_.records.resetReplayIndex();
    state_.endList = true;
    services_.game.askToDouble(true);
    state_.session.initOutput = true;
    services_.lobby.createPlayerMenu();
    if (const QString missing = services_.board.readGeometry(); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    if (!s.isAnimInit)
        services_.board.initAnimDelay();
    services_.lobby.loadGagList();
    applyLabelFonts();
    neutralizeSettings();
    services_.lobby.resetLists();
    raise();
    activateWindow();
    if (s.prfFullScreen)
        services_.board.showFullScreenOn();
    return true;
}

void MainWindow::showPaneScrollBars()
{
    for (QPlainTextEdit* pane : {kibitzOutput_, shouts_, serverPane_->textBox()})
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void MainWindow::applyRegularSize()
{
    // The stored regular size, kept on the screen the window opens on.
    const int t = std::max(1, services_.twipsPerPixel);
    QSize size(state_.settings.prfRegSizex / t, state_.settings.prfRegSizey / t);
    if (size.isEmpty())
        return;
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

void MainWindow::failLoad(const QString& heading, const QString& description)
{
    // The window never shows, so the pane alone would tell nobody.
    const QString text = heading + QStringLiteral("\r\n") + description;
    serverPane_->showTerminal(text);
    std::fprintf(stderr, "brenvoke: %s\n", qPrintable(heading.trimmed() + QLatin1Char(' ') + description));
    services_.reporter.message(text, QStringLiteral("brenvoke"), Reporter::Icon::Critical);
}

void MainWindow::applyLabelFonts()
{
    const auto& s = state_.settings;
    for (const auto& spec : labelFonts) {
        for (const char* name : spec.names) {
            QLabel* label = name ? labels_.value(QString::fromLatin1(name)) : nullptr;
            if (!label)
                continue;
            QFont font(s.*spec.font);
            if (s.*spec.size > 0)
                font.setPointSizeF(s.*spec.size);
            label->setFont(font);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, colourOf(s.*spec.colour));
            label->setPalette(palette);
        }
    }
}

void MainWindow::neutralizeSettings()
{
    labels_.value(QStringLiteral("lblTime"))->setText(offlineClock);
    services_.lobby.clearTalkPanes();
    serverPane_->clear();
    // Whoever the rows show may leave while the client is offline; the records stay,
    // and the next login's who list brings back the players still there.
    services_.lobby.clearPlayerLists();
    clearPlayerCounters();
    services_.records.closeLogOutFile();

    auto& flags = state_.session;
    flags.initOutput = true;
    flags.isOnline = false;
    flags.isAway = false;
    flags.isReady = false;
    services_.game.resetToOffline();
    services_.lobby.resetAutoInviteList();

    showOfflineControls();
    // Kept with the game's record of the status line, which its blink shows again.
    services_.game.recordStatus(statusPrefix + state_.versionText);
    labels_.value(QStringLiteral("lblStatus"))->setText(statusPrefix + state_.versionText);
    for (const char* name : {"lblAll", "lblReady", "lblFriends"})
        labels_.value(QString::fromLatin1(name))->setEnabled(false);

    auto& gameLog = state_.matchLines.gameLog;
    if (state_.settings.prfSaveAll && !gameLog.isEmpty()) {
        const auto written = rescueToOopsLog(state_.paths.logFolder(), gameLog, services_.clock());
        if (!written.error.isEmpty()) {
            services_.reporter.message(neutralizeFailed + written.error);
            return;
        }
        gameLog.clear();
        services_.reporter.message(rescued);
    }

    showOfflineMenus();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MainWindow::showOfflineControls()
{
    setCommandEnabled(QStringLiteral("mnuConnect"), true);
    setCommandEnabled(QStringLiteral("mnudisconnect"), false);
    for (const auto& spec : toolButtons)
        setCommandEnabled(QString::fromLatin1(spec.name), spec.enabledOffline);
}

void MainWindow::showOfflineMenus()
{
    for (const auto& spec : onlineCommands)
        setCommandEnabled(QString::fromLatin1(spec.name), false);
    setCommandEnabled(QStringLiteral("mnuLoadJFPos"), true);
    setCommandEnabled(QStringLiteral("mnuNew"), true);
}

void MainWindow::clearPlayerCounters()
{
    for (const char* name : {"lblFriends", "lblAll", "lblReady"})
        labels_.value(QString::fromLatin1(name))->setText(QStringLiteral("0"));
}

void MainWindow::enterOnlineMode()
{
    for (const auto& spec : toolButtons)
        setCommandEnabled(QString::fromLatin1(spec.name), !spec.enabledOffline);
    for (const char* name : {"mnuConnect", "mnuLoadJFPos", "mnuNew"})
        setCommandEnabled(QString::fromLatin1(name), false);
    setCommandEnabled(QStringLiteral("mnudisconnect"), true);
    for (const auto& spec : onlineCommands)
        setCommandEnabled(QString::fromLatin1(spec.name), true);
    for (const auto& spec : doubleAnswers)
        setCommandEnabled(QString::fromLatin1(spec.name), true);
    for (const char* name : {"lblAll", "lblReady", "lblFriends"})
        labels_.value(QString::fromLatin1(name))->setEnabled(true);
}

void MainWindow::exitFromMenu()
{
    // A running match is saved as dropped on this road too: the unload step does it.
    services_.session.closeConnection();
    state_.session.isOnline = false;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
}

QRect MainWindow::geometryTwips() const
{
    const int t = services_.twipsPerPixel;
    const QRect g = geometry();
    return QRect(g.x() * t, g.y() * t, g.width() * t, g.height() * t);
}

void MainWindow::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    auto& lines = state_.matchLines;
    if (!state_.session.isExitClicked && !lines.watchLog.isEmpty() && !services_.session.writeWatchedGames()) {
        const auto written = writeWatchedLog(state_.paths.logFolder(), lines.watchLog);
        if (!written.error.isEmpty())
            std::fprintf(stderr, "brenvoke: %s\n", qPrintable(errorIn(QStringLiteral("Unload"), written.error)));
    }
    if (services_.game.state().isPlaying)
        services_.records.saveDropped();
    if (state_.session.isOnline)
        services_.session.closeLoginWindow();
    services_.board.hideFullScreenWindow();
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    hide();

    WindowAtExit window{normal, geometryTwips(), [this] {
                            const QRect regular = services_.board.showFullScreenOff();
                            return regular.isValid() ? regular : geometryTwips();
                        }};
    saveRegsettings(services_.store, state_.settings, window);
    services_.records.closeReplayLog();
    // A shown exit dialog keeps the process alive until the user closes it.
    services_.dialogs.showExitDialog();
    wheel_->unhook();
    services_.dialogs.closeDialogs();
    services_.lobby.closeWindows();
}
