#include "mainwindow/main_window.h"
#include "base/reporter.h"
#include "base/save_again.h"
#include "game/board_ui.h"
#include "base/error_text.h"
#include "dialogs/dialog_menus.h"
#include "base/first_run.h"
#include "base/log_files.h"
#include "mainwindow/window_board.h"
#include "mainwindow/control_joins.h"
#include "session/lobby.h"
#include "mainwindow/log.h"
#include "mainwindow/server_pane.h"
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
#include <QMetaMethod>
#include <QScreen>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <span>
#include <tuple>

namespace {

const QString missingFiles = QStringLiteral(" Oops: Could not find some required files");
const QString loadingFailed = QStringLiteral("There was an error loading settings.");
const QString statusPrefix = QStringLiteral("brenvoke Backgammon ver.");
const QString rescued = QStringLiteral("oops.log file contains lost game data");
const QString neutralizeFailed = QStringLiteral("error in neutralize settings ");
const QString settingsLost =
    QStringLiteral("The settings of this run are lost when the program ends; the file keeps those it held before.");
const QString offlineClock = QStringLiteral("offline");

constexpr WindowLabel counterLabels[] = {WindowLabel::AllPlayers, WindowLabel::ReadyPlayers, WindowLabel::Friends};

const QString connectCaption = QStringLiteral("Connect");
const QString boardLobbyToolTip = QStringLiteral("Toggle Player List / Board Views");

struct ToolButtonSpec {
    Control control;
    const char* toolTip;
    const char* caption;
    bool enabledOffline;
};
constexpr ToolButtonSpec toolButtons[] = {
    {Control::UndoButton, "Undo the move", "Undo", false},
    {Control::AcceptButton, "Accept / Take", "Accept", false},
    {Control::GreedyButton, "Toggle Greedy", "Greedy", false},
    {Control::RefreshButton, "Refresh the board position.", "Refresh", false},
    {Control::RejectButton, "Reject / Pass", "Reject", false},
    {Control::ReadyButton, "Toggle Ready", "Ready", false},
    {Control::HintButton, "Ask GnuBG Hint", "Hint", true},
    {Control::AutoRollButton, "Toggle Auto Roll", "Auto Roll", false},
    {Control::NewGameButton, "Start a new game", "New Game", true},
};

// Commands of the online session, off while offline. They live in the window so the
// subsystems that make them work can place them in their menus.
struct CommandSpec {
    Control control;
    const char* caption;
};
using C = Control;
constexpr CommandSpec onlineCommands[] = {
    {C::Ignore, "Ignore "}, {C::Leave, "Leave"},
    {C::ListRefresh, "Refresh"}, {C::Look, "Look"}, {C::Notify, "Toggle Notify"},
    {C::Ready, "Toggle Ready"}, {C::Refresh, "Refresh Board"}, {C::Repbot, "RepBot"},
    {C::RepBotAsk, "Ask RepBot"}, {C::Report, "Toggle Report"}, {C::SetBoardstyle, "Set Boardstyle 3"},
    {C::StopWatch, "Stop Watching"}, {C::ToggleDouble, "Toggle Double"},
    {C::ToggleMoreboards, "Toggle MoreBoards"}, {C::Watchers, "Show Watchers"},
    {C::Whois, "Whois"}, {C::Away, "Toggle Away"}, {C::Greedy, "Toggle Greedy"},
    {C::AutoInvite, "Auto Invite"}, {C::Join, "Join"}, {C::Saved, "Show Dropped games"},
    {C::Chat, "Chat"}, {C::Invite, "Invite"},
};
// Player commands that stay on offline: Watch sends only while online, and the friends
// file is the user's own.
constexpr CommandSpec offlinePlayerCommands[] = {{C::Watch, "Watch"}, {C::ListAddBuddy, "Friends (Add/Remove)"}};
// Answers to a double, on while connected; the game switches them with each offer.
constexpr CommandSpec doubleAnswers[] = {{C::Accept, "Accept"}, {C::Reject, "Reject"}};

// The labels of names, scores and pips, and the settings that style them.
struct LabelFont {
    std::optional<WindowLabel> labels[2];
    QString Settings::*font;
    qint32 Settings::*colour;
    float Settings::*size;
};
const LabelFont labelFonts[] = {
    {{WindowLabel::Player1, WindowLabel::Player2}, &Settings::prfFontNameNames, &Settings::prfFontColorNames,
     &Settings::prfFontSizeNames},
    {{WindowLabel::Score1, WindowLabel::Score2}, &Settings::prfFontNameScore, &Settings::prfFontColorScore,
     &Settings::prfFontSizeScore},
    {{WindowLabel::PipsBlack, WindowLabel::PipsWhite}, &Settings::prfFontNamePips, &Settings::prfFontColorPips,
     &Settings::prfFontSizePips},
    {{WindowLabel::Match, std::nullopt}, &Settings::prfFontNameMatch, &Settings::prfFontColorMatch,
     &Settings::prfFontSizeMatch},
};

QString versionText()
{
    return QStringLiteral("%1.%2.%3").arg(BRENVOKE_VERSION_MAJOR).arg(BRENVOKE_VERSION_MINOR).arg(BRENVOKE_VERSION_PATCH);
}

}

MainWindow::MainWindow(MainWindowParts parts, QWidget* parent)
    : QMainWindow(parent)
    , parts_(std::move(parts))
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("brenvoke"));
    state_.versionText = versionText();
    const QString report = getRegsettings(parts_.store, state_.settings, parts_.screen);
    state_.textStyles = textStylesOf(state_.settings);
    wheel_ = new WheelRouter(this);
    buildWindow();
    if (!report.isEmpty())
        parts_.reporter.message(report, QString(), Reporter::Icon::Exclamation);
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
    using L = WindowLabel;
    for (L which : {L::Player1, L::Score1, L::PipsBlack, L::Match, L::Player2, L::Score2, L::PipsWhite, L::Status,
                    L::WinsBlack, L::WinsWhite})
        addLabel(which, lower);
    QLabel* clock = addLabel(L::Clock, kibitzRow);
    kibitzLayout->addWidget(clock, 1, 3);
    QPalette light = label(L::Status)->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    for (L which : {L::Status, L::Clock, L::WinsBlack, L::WinsWhite})
        label(which)->setPalette(light);

    QWidget* right = rightPane_ = addPanel(central, "picList");
    shouts_ = addTextPane(right, "txtShouts");
    typingFrame_ = addPanel(right, "Frame1");
    auto* counts = counts_ = new QGroupBox(right);
    counts->setObjectName(QStringLiteral("Frame3"));
    auto* countGrid = new QGridLayout(counts);
    const std::pair<WindowLabel, const char*> counters[] = {{WindowLabel::AllPlayers, "Total Players"},
                                                            {WindowLabel::ReadyPlayers, "Ready to play"},
                                                            {WindowLabel::Friends, "Friends"}};
    countGrid->setContentsMargins(6, 2, 6, 2);
    countGrid->setVerticalSpacing(2);
    int column = 0;
    for (const auto& [which, caption] : counters) {
        countGrid->addWidget(new QLabel(QString::fromLatin1(caption), counts), 0, column++);
        countGrid->addWidget(addLabel(which, counts), 0, column++);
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
    addToolButton(Control::ExitButton, QString(), connectCaption);
    for (const auto& spec : toolButtons)
        addToolButton(spec.control, QString::fromLatin1(spec.toolTip), QString::fromLatin1(spec.caption));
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
    const QSize size = parts_.board.boardSize();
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
    using L = WindowLabel;
    for (L which : {L::Player1, L::Player2, L::Score1, L::Score2, L::PipsBlack, L::PipsWhite, L::Match, L::WinsBlack,
                    L::WinsWhite}) {
        const QLabel* each = label(which);
        if (!each->isHidden())
            labelsBottom = std::max(labelsBottom, each->geometry().bottom() + 1);
    }
    const int statusHeight = label(L::Status)->height();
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
    using L = WindowLabel;
    for (QLabel* each : labels_)
        each->adjustSize();
    const LabelLefts lefts = placeNameLabels(
        l.board.width(), {label(L::Player1)->width(), label(L::Player2)->width(), label(L::PipsBlack)->width(),
                          label(L::Match)->width(), label(L::Status)->width()});
    const int top = 4;
    label(L::Player1)->move(lefts.player1, top);
    label(L::Player2)->move(lefts.player2, top);
    for (L score : {L::Score1, L::Score2})
        label(score)->resize(lefts.scoreWidth, label(score)->height());
    label(L::Score1)->move(lefts.score1, top + labelRowHeight);
    label(L::Score2)->move(lefts.score2, top + labelRowHeight);
    label(L::PipsBlack)->move(lefts.pipb, top + 2 * labelRowHeight);
    label(L::PipsWhite)->move(lefts.pipw, top + 2 * labelRowHeight);
    // The engine's winning chances stand under the pip counts while that setting is on.
    label(L::WinsBlack)->move(lefts.pipb, top + 3 * labelRowHeight);
    label(L::WinsWhite)->move(lefts.pipw, top + 3 * labelRowHeight);
    for (L wins : {L::WinsBlack, L::WinsWhite})
        label(wins)->setVisible(state_.settings.prfChance);
    label(L::Match)->move(lefts.match, top + labelRowHeight);
    label(L::Status)->move(std::max(0, lefts.status), l.statusTop - label(L::Status)->height() / 2);
}

void MainWindow::buildMenus()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    QAction* connect = addCommand(C::Connect, QStringLiteral("Play Online (%1)").arg(state_.settings.prfHost));
    connect->setShortcut(Qt::Key_F9);
    game->addAction(connect);
    game->addAction(addCommand(C::Disconnect, QStringLiteral("Disconnect")));
    game->addSeparator();
    QAction* offline = addCommand(C::New, QStringLiteral("Play offline against the computer"));
    offline->setShortcut(Qt::Key_F3);
    game->addAction(offline);
    QAction* loadPos = addCommand(C::LoadJFPos, QStringLiteral("Open Jellyfish.pos file"));
    loadPos->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    game->addAction(loadPos);
    // The match records' commands; the records make them work.
    const std::tuple<Control, const char*, QKeySequence> records[] = {
        {C::SaveJF, "Save position as Jellyfish.pos", QKeySequence(Qt::CTRL | Qt::Key_J)},
        {C::Log2mat, "Convert dravik.log to Jellyfish.mat", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {C::Mat2log, "Convert Jellyfish.mat to dravik.log", QKeySequence()},
        {C::ViewSaved, "Open dravik game log file", QKeySequence()},
    };
    for (const auto& [control, caption, keys] : records) {
        QAction* command = addCommand(control, QString::fromLatin1(caption));
        command->setShortcut(keys);
        game->addAction(command);
    }
    // The board's display gives it its caption and its switch.
    game->addAction(addCommand(C::Full, {}));
    game->addSeparator();
    QAction* exit = addCommand(C::Exit, QStringLiteral("Exit"));
    game->addAction(exit);
    connectCommand(C::Exit, [this] { exitFromMenu(); });
    using Specs = std::span<const CommandSpec>;
    for (Specs specs : {Specs(onlineCommands), Specs(offlinePlayerCommands), Specs(doubleAnswers)})
        for (const auto& spec : specs)
            addCommand(spec.control, QString::fromLatin1(spec.caption));
    addDialogMenu(dialogMenus().front());

    QMenu* action = menuBar()->addMenu(QStringLiteral("&Action"));
    action->setObjectName(QStringLiteral("mnuAction"));
    action->addAction(addCommand(C::Roll, QStringLiteral("Roll")));
    for (const auto& spec : doubleAnswers)
        action->addAction(command(spec.control));
    QAction* resign = addCommand(C::Resign, QStringLiteral("Resign"));
    resign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    action->addAction(resign);
    QAction* hint = command(C::ToggleDouble);
    hint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->addAction(hint);
    action->addSeparator();
    for (Control each : {C::Refresh, C::Ready, C::Away, C::Greedy, C::Notify, C::Report, C::ToggleMoreboards,
                         C::SetBoardstyle, C::Join, C::Leave, C::StopWatch, C::Watchers, C::Saved, C::AutoInvite})
        action->addAction(command(each));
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
        QAction* action = addCommand(controlOf(item.command), QString::fromLatin1(item.caption));
        action->setVisible(item.command != kHiddenCommand);
        menu->addAction(action);
    }
}

QAction* MainWindow::addCommand(Control control, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(objectNameOf(control)));
    action->setEnabled(false);
    commands_[std::size_t(control)] = action;
    return action;
}

QLabel* MainWindow::addLabel(WindowLabel which, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectNameOf(which)));
    labels_[std::size_t(which)] = label;
    return label;
}

bool MainWindow::connectCommand(Control control, std::function<void()> handler)
{
    if (QAction* action = command(control)) {
        connect(action, &QAction::triggered, this, [handler] { handler(); });
        action->setEnabled(true);
    } else if (QToolButton* button = this->button(control)) {
        connect(button, &QToolButton::clicked, this, [handler] { handler(); });
        button->setEnabled(true);
    } else {
        return false;
    }
    wired_.set(std::size_t(control));
    return true;
}

QToolButton* MainWindow::makeToolButton(Control control, const QString& toolTip, const QString& caption)
{
    auto* button = new QToolButton(toolbar_);
    button->setObjectName(QString::fromLatin1(objectNameOf(control)));
    button->setToolTip(toolTip);
    button->setText(caption);
    button->setEnabled(false);
    buttons_[std::size_t(control)] = button;
    return button;
}

QToolButton* MainWindow::addToolButton(Control control, const QString& toolTip, const QString& caption)
{
    auto* row = static_cast<QHBoxLayout*>(toolbar_->layout());
    QToolButton* button = makeToolButton(control, toolTip, caption);
    // Before the stretch that closes the row.
    row->insertWidget(row->count() - 1, button);
    return button;
}

void MainWindow::setCommandEnabled(Control control, bool enabled)
{
    const bool on = enabled && wired_.test(std::size_t(control));
    if (QAction* action = command(control))
        action->setEnabled(on);
    if (QToolButton* button = this->button(control))
        button->setEnabled(on);
}

bool MainWindow::load()
{
    auto& s = state_.settings;
    auto& paths = state_.paths;
    paths.programFolder = parts_.programFolder;
    if (!QDir::setCurrent(paths.programFolder)) {
        failLoad(missingFiles, QStringLiteral("The program folder \"%1\" cannot be opened.").arg(paths.programFolder));
        return false;
    }
    wheel_->hook();
    paths.documentsFolder = parts_.documentsFolder();
    // Without a documents folder the data folder goes to the home folder, never to a
    // folder the user cannot write.
    if (paths.documentsFolder.isEmpty())
        paths.documentsFolder = QDir::homePath();
    if (s.prfFirstTimer) {
        const auto firstRun = firstRunSetup(paths.documentsFolder, paths.programFolder, parts_.store, parts_.secrets);
        if (!firstRun.notice.isEmpty())
            serverPane_->showTerminal(firstRun.notice);
        if (firstRun.ran)
            parts_.lobby.loadFriendsFile();
    }
    paths.dataFolder = QDir(paths.documentsFolder).filePath(QStringLiteral("brenvoke"));

    // The style variable is empty at start: the loader takes the stored style, or the
    // screen's default when none was stored.
    const QString style = s.prfBoardStyle.isEmpty()
        ? parts_.store.get(kApplicationName, settingsSection, QStringLiteral("prfBoardStyle"))
        : s.prfBoardStyle;
    if (const QString missing = parts_.board.setNewBoardStyle(style); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    applyRegularSize();
    layOut();
    state_.matchLines.gameLog.clear();
    state_.matchLines.watchLog.clear();
    parts_.lobby.resetAutoInviteList();
    parts_.lobby.clearPlayerLists();
    state_.endList = true;
    parts_.game.askToDouble(true);
    state_.session.initOutput = true;
    parts_.lobby.createPlayerMenu();
    if (const QString missing = parts_.board.readGeometry(); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    if (!s.isAnimInit)
        parts_.board.initAnimDelay();
    parts_.lobby.loadGagList();
    applyLabelFonts();
    neutralizeSettings();
    parts_.lobby.resetLists();
    raise();
    activateWindow();
    if (s.prfFullScreen)
        parts_.board.showFullScreenOn();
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
    const int t = std::max(1, parts_.twipsPerPixel);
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
    parts_.reporter.message(text, QStringLiteral("brenvoke"), Reporter::Icon::Critical);
}

void MainWindow::applyLabelFonts()
{
    const auto& s = state_.settings;
    for (const auto& spec : labelFonts) {
        for (const std::optional<WindowLabel>& which : spec.labels) {
            if (!which)
                continue;
            QLabel* label = this->label(*which);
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
    label(WindowLabel::Clock)->setText(offlineClock);
    parts_.lobby.clearTalkPanes();
    serverPane_->clear();
    // Whoever the rows show may leave while the client is offline; the records stay,
    // and the next login's who list brings back the players still there.
    parts_.lobby.clearPlayerLists();

    auto& flags = state_.session;
    flags.initOutput = true;
    flags.isOnline = false;
    flags.isAway = false;
    flags.isReady = false;
    parts_.game.resetToOffline();
    parts_.lobby.resetAutoInviteList();

    showOfflineControls();
    // Kept with the game's record of the status line, which its blink shows again.
    parts_.game.recordStatus(statusPrefix + state_.versionText);
    label(WindowLabel::Status)->setText(statusPrefix + state_.versionText);
    for (WindowLabel counter : counterLabels)
        label(counter)->setEnabled(false);

    auto& gameLog = state_.matchLines.gameLog;
    if (state_.settings.prfSaveAll && !gameLog.isEmpty()) {
        const auto written = rescueToOopsLog(state_.paths.logFolder(), gameLog, parts_.clock());
        if (!written.error.isEmpty()) {
            parts_.reporter.message(neutralizeFailed + written.error);
            return;
        }
        gameLog.clear();
        parts_.reporter.message(rescued);
    }

    showOfflineMenus();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MainWindow::showOfflineControls()
{
    setCommandEnabled(C::Connect, true);
    setCommandEnabled(C::Disconnect, false);
    for (const auto& spec : toolButtons)
        setCommandEnabled(spec.control, spec.enabledOffline);
}

void MainWindow::showOfflineMenus()
{
    for (const auto& spec : onlineCommands)
        setCommandEnabled(spec.control, false);
    setCommandEnabled(C::LoadJFPos, true);
    setCommandEnabled(C::New, true);
}

void MainWindow::setReadyPicture(bool ready)
{
    QToolButton* shown = button(Control::ReadyButton);
    shown->setCheckable(true);
    shown->setChecked(ready);
}

void MainWindow::clearPlayerCounters()
{
    for (WindowLabel counter : counterLabels)
        label(counter)->setText(QStringLiteral("0"));
}

void MainWindow::enterOnlineMode()
{
    for (const auto& spec : toolButtons)
        setCommandEnabled(spec.control, !spec.enabledOffline);
    for (Control each : {C::Connect, C::LoadJFPos, C::New})
        setCommandEnabled(each, false);
    setCommandEnabled(C::Disconnect, true);
    for (const auto& spec : onlineCommands)
        setCommandEnabled(spec.control, true);
    for (const auto& spec : doubleAnswers)
        setCommandEnabled(spec.control, true);
    for (WindowLabel counter : counterLabels)
        label(counter)->setEnabled(true);
}

void MainWindow::exitFromMenu()
{
    // A running match is saved as dropped on this road too: the unload step does it.
    emit exitChosen();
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
    const int t = parts_.twipsPerPixel;
    const QRect g = geometry();
    return QRect(g.x() * t, g.y() * t, g.width() * t, g.height() * t);
}

void MainWindow::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    auto& lines = state_.matchLines;
    if (!state_.session.isExitClicked && !lines.watchLog.isEmpty()) {
        if (isSignalConnected(QMetaMethod::fromSignal(&MainWindow::watchedGamesDue))) {
            emit watchedGamesDue();
        } else {
            const auto written = writeWatchedLog(state_.paths.logFolder(), lines.watchLog);
            if (!written.error.isEmpty())
                std::fprintf(stderr, "brenvoke: %s\n", qPrintable(errorIn(QStringLiteral("Unload"), written.error)));
        }
    }
    if (parts_.game.state().isPlaying)
        emit runningMatchLeft();
    emit unsavedFilesDue();
    if (state_.session.isOnline)
        emit loginWindowDue();
    parts_.board.hideFullScreenWindow();
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    hide();

    WindowAtExit window{normal, geometryTwips(), [this] {
                            const QRect regular = parts_.board.showFullScreenOff();
                            return regular.isValid() ? regular : geometryTwips();
                        }};
    saveRegsettings(parts_.store, state_.settings, window);
    offerSaveAgain(parts_.reporter, [this] { return parts_.store.flush(); }, settingsLost);
    emit replayDue();
    emit exitDialogDue();
    wheel_->unhook();
    emit dialogsDue();
    parts_.lobby.closeWindows();
}
