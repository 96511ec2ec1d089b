#include "mainwindow/main_window.h"
#include "base/reporter.h"
#include "base/accessible_names.h"
#include "display/board_description.h"
#include "mainwindow/flow_layout.h"
#include "mainwindow/status_line.h"
#include "mainwindow/tab_order.h"
#include "base/save_again.h"
#include "game/game_labels.h"
#include "base/error_text.h"
#include "dialogs/dialog_menus.h"
#include "base/first_run.h"
#include "base/log_files.h"
#include "mainwindow/window_board.h"
#include "mainwindow/control_joins.h"
#include "mainwindow/log.h"
#include "mainwindow/server_pane.h"
#include "platform/input_hold.h"
#include "platform/style_conversion.h"
#include "mainwindow/wheel_router.h"
#include "platform/twips.h"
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
const QString kChanceOf = QStringLiteral("Chance to win of ");
const QString kClock = QStringLiteral("Clock");

// The counters under the server pane: their caption and what a screen reader says they count.
struct CounterSpec {
    WindowLabel label;
    const char* caption;
    const char* counts;
};
constexpr CounterSpec counters[] = {
    {WindowLabel::AllPlayers, "Total Players", "Players logged on to the server"},
    {WindowLabel::ReadyPlayers, "Ready to play", "Players ready to play"},
    {WindowLabel::Friends, "Friends", "Friends logged on to the server"},
};

const QString connectCaption = QStringLiteral("Connect");
const QString fullScreenOnCaption = QStringLiteral("Full Screen On");
// The background pictures the Background Image menu can list.
constexpr int kBackgroundItems = 15;
const QString fullScreenOffCaption = QStringLiteral("Full Screen Off");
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

}

MainWindow::MainWindow(MainWindowParts parts, QWidget* parent)
    : QMainWindow(parent)
    , parts_(std::move(parts))
    , state_(parts_.state)
    , serverPane_(&parts_.serverPane)
    , board_(&parts_.board.boardWidget())
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("brenvoke"));
    wheel_ = new WheelRouter(this);
    buildWindow();
}

MainWindow::~MainWindow()
{
    // The board's screen and the server pane's widgets are their rooms': they go back
    // before the window deletes its children.
    if (board_)
        board_->setParent(nullptr);
    serverPane_->textBox()->setParent(nullptr);
    serverPane_->holdBox()->setParent(nullptr);
}

namespace {

// Design sizes of the fixed parts, pixels.
constexpr QSize boardWithoutStyle(640, 480);
constexpr int typingFrameHeight = 56;
// Two lines: the kibitz box, then its choices and the clock.
constexpr int kibitzInputHeight = 52;
constexpr int shoutsTop = 6;
constexpr int labelRowHeight = 22;

QPlainTextEdit* addTextPane(QWidget* parent, const char* name, const QString& spoken, const QString& holds)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setAccessibleName(spoken);
    pane->setAccessibleDescription(holds);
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
    board_->setParent(central);
    board_->setObjectName(QStringLiteral("BoardShow"));
    board_->show();
    playerListView_ = addPanel(central, "picListView", QColor(0x20, 0x20, 0x20));
    playerListView_->hide();

    QWidget* lower = lowerPanel_ = addPanel(central, "Picture2", QColor(0x2b, 0x2b, 0x2b));
    lower->installEventFilter(this);
    kibitzOutput_ = addTextPane(lower, "txtKibitzOutput", accessible::kibitzPane, accessible::kibitzPaneText);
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
    clock->setAccessibleDescription(kClock);
    kibitzLayout->addWidget(clock, 1, 3);
    QPalette light = label(L::Status)->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    for (L which : {L::Status, L::Clock, L::WinsBlack, L::WinsWhite})
        label(which)->setPalette(light);

    QWidget* right = rightPane_ = addPanel(central, "picList");
    shouts_ = addTextPane(right, "txtShouts", accessible::shoutPane, accessible::shoutPaneText);
    typingFrame_ = addPanel(right, "Frame1");
    auto* counts = counts_ = new QGroupBox(right);
    counts->setObjectName(QStringLiteral("Frame3"));
    auto* countRows = new QVBoxLayout(counts);
    countRows->setContentsMargins(6, 2, 6, 2);
    countRows->setSpacing(2);
    // Each caption close beside its number, the pairs further apart.
    auto* countPairs = new QHBoxLayout;
    countPairs->setSpacing(12);
    countRows->addLayout(countPairs);
    for (const CounterSpec& spec : counters) {
        auto* pair = new QWidget(counts);
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QString::fromLatin1(spec.caption), pair));
        QLabel* number = addLabel(spec.label, pair);
        number->setAccessibleDescription(QString::fromLatin1(spec.counts));
        row->addWidget(number);
        countPairs->addWidget(pair);
    }
    countPairs->addStretch();
    serverPane_->textBox()->setParent(right);
    serverPane_->textBox()->show();
    countRows->addWidget(serverPane_->holdBox());
    layOut();
}

void MainWindow::buildToolbar()
{
    QWidget* toolbar = toolbar_ = addPanel(centralWidget(), "Picture1");
    // The buttons wrap onto a second row on a narrow window rather than fall off its edge.
    auto* toolRow = new FlowLayout(toolbar, 2);
    toolRow->setContentsMargins(2, 2, 2, 2);
    for (const auto& spec : toolButtons)
        addToolButton(spec.control, QString::fromLatin1(spec.toolTip), QString::fromLatin1(spec.caption));
    addToolButton(Control::ExitButton, QString(), connectCaption);
    auto* toggle = new QToolButton(toolbar);
    toggle->setObjectName(QStringLiteral("cmdBoardLobby"));
    toggle->setToolTip(boardLobbyToolTip);
    toggle->setText(QStringLiteral("Board / Player List"));
    connect(toggle, &QToolButton::clicked, this, &MainWindow::toggleBoardAndPlayerList);
    toolRow->addWidget(toggle);
}

void MainWindow::toggleFullScreen()
{
    showNormal();
    if (state_.settings.prfFullScreen) {
        parts_.board.hideFullScreenWindow();
        leaveFullScreen();
    } else {
        enterFullScreen();
    }
}

void MainWindow::enterFullScreen()
{
    // The menu window of full screen is smaller than the regular layout's least size.
    setMinimumSize(0, 0);
    parts_.board.showFullScreenOn(*this, toolbar_->size());
    command(Control::Full)->setText(fullScreenOffCaption);
    fillBackgroundMenu();
    backgrounds_->setEnabled(true);
}

void MainWindow::endFullScreen()
{
    if (state_.settings.prfFullScreen)
        toggleFullScreen();
}

QRect MainWindow::leaveFullScreen()
{
    backgrounds_->setEnabled(false);
    if (!parts_.board.showFullScreenOff(*this))
        return {};
    command(Control::Full)->setText(fullScreenOnCaption);
    // The stored regular size may be larger than this screen.
    fitIntoScreen();
    const TwipsPerPixel t = twipsPerPixel(screen());
    const QRect g = geometry();
    return QRect(g.x() * t.x, g.y() * t.y, g.width() * t.x, g.height() * t.y);
}

void MainWindow::orderTabs()
{
    orderTabsByPanes({toolbar_, board_, playerListView_, lowerPanel_, rightPane_});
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
    // A label of the lower panel was given a text of another size: it is laid out
    // again, so no text shows cut, whoever set it.
    if (watched == lowerPanel_ && event->type() == QEvent::LayoutRequest)
        layOut();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::layOut()
{
    QWidget* central = centralWidget();
    const PaneSizes sizes{central->size(), boardSize(), toolbar_->heightForWidth(central->width()), typingFrameHeight,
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
    // The toolbar's buttons wrap: it needs the width of its widest button, and at the
    // least width the height of the rows it then takes.
    needs.toolbarWidth = toolbar_->minimumSizeHint().width();
    needs.counts = counts_->sizeHint();
    needs.textPaneHeight = textPane;
    needs.lowerPanelHeight = std::max(labelsBottom + kibitzInputHeight - kibitzInputHeight / 2 + statusHeight / 2,
                                      textPane + kibitzInputHeight);
    PaneSizes least = sizes;
    least.toolbarHeight = toolbar_->heightForWidth(minimumClientSize(sizes, needs).width());
    const QSize client = minimumClientSize(least, needs);
    leastWhole_ = QSize(client.width(), client.height() + menuBar()->sizeHint().height());
    // Never more than the screen holds: a window that cannot be made as small as its
    // screen would leave part of it out of reach.
    const QSize wanted = leastWhole_.boundedTo(largestOnScreen());
    if (minimumSize() != wanted) {
        setMinimumSize(wanted);
        fitIntoScreen();
    }
}

void MainWindow::relayOutLabels()
{
    layOut();
    parts_.board.describeBoardSoon();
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
    // A short name leaves a number under it reaching past the panel's edge: kept inside.
    const int panelWidth = l.lowerPanel.width();
    for (QLabel* each : labels_) {
        if (each->parentWidget() == lowerPanel_ && each != status_ && each->geometry().right() >= panelWidth)
            each->move(std::max(0, panelWidth - each->width()), each->y());
    }
    // The status line stands beside the kibitz row, centred where the rules put it and
    // cut with an ellipsis where the room is narrower than its text.
    const int roomLeft = l.kibitzInput.right() + 1;
    const int room = std::max(0, panelWidth - roomLeft);
    const int whole = status_->sizeHint().width();
    status_->fitTo(std::min(whole, room));
    const int centred = std::max(0, lefts.status) + (whole - status_->width()) / 2;
    status_->move(std::clamp(centred, roomLeft, roomLeft + room - status_->width()),
                  l.statusTop - status_->height() / 2);
    describeLabels();
}

void MainWindow::describeLabels()
{
    const MatchFacts& values = parts_.game.state().facts;
    for (int i = 0; i < GameLabelCount; ++i) {
        const auto which = GameLabel(i);
        label(windowLabelOf(which))->setAccessibleDescription(describeLabel(which, values));
    }
    label(WindowLabel::WinsBlack)->setAccessibleDescription(kChanceOf + sideName(values, true));
    label(WindowLabel::WinsWhite)->setAccessibleDescription(kChanceOf + sideName(values, false));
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
    game->addSeparator();
    QAction* exit = addCommand(C::Exit, QStringLiteral("Exit"));
    // The way out, also while the engine keeps every other click waiting.
    InputHold::runAtOnce(*exit);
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
    for (const DialogMenu& menu : dialogMenus().subspan(1)) {
        QMenu* added = addDialogMenu(menu);
        if (added->objectName() == QLatin1String("mnuOptions"))
            addFullScreenItems(*added);
    }
}

// Options: the full-screen switch and the background pictures of full screen, the
// first item reading "empty" and the others hidden until the pictures fill them.
void MainWindow::addFullScreenItems(QMenu& options)
{
    options.addAction(addCommand(C::Full, fullScreenOnCaption));
    connectCommand(C::Full, [this] { toggleFullScreen(); });
    backgrounds_ = options.addMenu(QStringLiteral("Background Image"));
    backgrounds_->setObjectName(QStringLiteral("mnuFullScreenImage1"));
    backgrounds_->setEnabled(false);
    for (int i = 0; i < kBackgroundItems; ++i) {
        QAction* item = backgrounds_->addAction(i == 0 ? QStringLiteral("empty") : QString());
        item->setObjectName(QStringLiteral("mnuFullScreenImage%1").arg(i));
        item->setVisible(i == 0);
        connect(item, &QAction::triggered, this, [this, item] { parts_.board.chooseBackground(item->text()); });
    }
}

void MainWindow::fillBackgroundMenu()
{
    const QList<QAction*> items = backgrounds_->actions();
    // Filled once, as the full-screen window lists its pictures once.
    if (items.front()->text() != QLatin1String("empty"))
        return;
    const QStringList pictures = parts_.board.backgroundChoices();
    for (qsizetype i = 0; i < pictures.size() && i < items.size(); ++i) {
        items[i]->setText(pictures[i]);
        items[i]->setVisible(true);
    }
}

// The menus of the list files, the preferences, the web pages and the about box. Their
// commands stay off until the subsystem that makes them work wires them.
QMenu* MainWindow::addDialogMenu(const DialogMenu& spec)
{
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(spec.title));
    menu->setObjectName(QString::fromLatin1(spec.object));
    for (const MenuItem& item : spec.items) {
        QAction* action = addCommand(controlOf(item.command), QString::fromLatin1(item.caption));
        action->setVisible(item.command != kHiddenCommand);
        menu->addAction(action);
    }
    return menu;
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
    QLabel* label = which == WindowLabel::Status ? status_ = new StatusLine(parent) : new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectNameOf(which)));
    // Names and status lines come from the server: shown as sent, never as markup.
    label->setTextFormat(Qt::PlainText);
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
    QToolButton* button = makeToolButton(control, toolTip, caption);
    toolbar_->layout()->addWidget(button);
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
    const DataPaths& paths = parts_.paths;
    if (!QDir::setCurrent(paths.programFolder)) {
        failLoad(missingFiles, QStringLiteral("The program folder \"%1\" cannot be opened.").arg(paths.programFolder));
        return false;
    }
    wheel_->hook();
    if (s.prfFirstTimer) {
        const auto firstRun = firstRunSetup(paths.documentsFolder, paths.programFolder, parts_.store, parts_.secrets);
        if (!firstRun.notice.isEmpty())
            serverPane_->showTerminal(firstRun.notice);
        if (firstRun.ran)
            emit friendsFileDue();
    }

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
    emit autoInviteListDue();
    emit playerListsDue();
    state_.endList = true;
    parts_.game.change(MatchChange::Loaded);
    state_.session.initOutput = true;
    if (const QString missing = parts_.board.readGeometry(); !missing.isEmpty()) {
        failLoad(missingFiles, missing);
        return false;
    }
    if (!s.isAnimInit)
        parts_.board.initAnimDelay();
    emit gagListDue();
    applyLabelFonts();
    neutralizeSettings();
    emit lobbyListsDue();
    raise();
    activateWindow();
    if (s.prfFullScreen)
        enterFullScreen();
    return true;
}

void MainWindow::showPaneScrollBars()
{
    for (QPlainTextEdit* pane : {kibitzOutput_, shouts_, serverPane_->textBox()})
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void MainWindow::applyRegularSize()
{
    // The stored regular size, or the screen's when none is stored, fitted into the
    // screen the window opens on.
    const int t = std::max(1, parts_.twipsPerPixel);
    const QSize size(state_.settings.prfRegSizex / t, state_.settings.prfRegSizey / t);
    if (size.isEmpty())
        return;
    resize(size.boundedTo(largestOnScreen()));
    fitIntoScreen();
}

QMargins MainWindow::frameAround() const
{
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

QSize MainWindow::largestOnScreen() const
{
    const QScreen* screen = this->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size().shrunkBy(frameAround()).expandedTo(QSize(1, 1));
}

void MainWindow::fitIntoScreen()
{
    // In full screen the window is the menu strip, placed by the full-screen window.
    const QScreen* screen = this->screen();
    if (!screen || state_.settings.prfFullScreen || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QSize largest = largestOnScreen();
    if (width() > largest.width() || height() > largest.height())
        resize(size().boundedTo(largest));
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint inside(std::clamp(frame.left(), available.left(), available.right() + 1 - frame.width()),
                        std::clamp(frame.top(), available.top(), available.bottom() + 1 - frame.height()));
    if (inside != frame.topLeft())
        move(inside);
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The window manager tells the frame's size only once the window is on the screen:
    // then the window is fitted again, its frame included.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        if (const QMargins frame = frameAround(); frame != fittedFrame_) {
            fittedFrame_ = frame;
            layOut();
            fitIntoScreen();
        }
    }
    return handled;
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
    emit talkPanesDue();
    emit kibitzPaneDue();
    serverPane_->clear();
    // Whoever the rows show may leave while the client is offline; the records stay,
    // and the next login's who list brings back the players still there.
    emit playerListsDue();

    auto& flags = state_.session;
    flags.initOutput = true;
    flags.isOnline = false;
    flags.isAway = false;
    flags.isReady = false;
    parts_.game.change(MatchChange::WentOffline);
    emit autoInviteListDue();

    showOfflineControls();
    // Kept with the game's record of the status line, which its blink shows again.
    parts_.game.recordStatus(statusPrefix + state_.versionText);
    status_->setText(statusPrefix + state_.versionText);
    relayOutLabels();
    greyCounters(true);

    auto& gameLog = state_.matchLines.gameLog;
    if (state_.settings.prfSaveAll && !gameLog.isEmpty()) {
        const auto written = rescueToOopsLog(parts_.paths.logFolder(), gameLog, parts_.clock());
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
    for (const CounterSpec& counter : counters)
        label(counter.label)->setText(QStringLiteral("0"));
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
    greyCounters(false);
}

void MainWindow::greyCounters(bool grey)
{
    // Greyed by their colour, not disabled: a screen reader would call a disabled counter
    // unavailable, and its number is still worth reading.
    const QPalette normal = counts_->palette();
    QPalette shown = normal;
    if (grey)
        shown.setColor(QPalette::WindowText, normal.color(QPalette::Disabled, QPalette::WindowText));
    for (const CounterSpec& counter : counters)
        label(counter.label)->setPalette(shown);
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
    emit programEnding();
    auto& lines = state_.matchLines;
    if (!state_.session.isExitClicked && !lines.watchLog.isEmpty())
        emit watchedGamesDue();
    if (parts_.game.state().isPlaying)
        emit runningMatchLeft();
    emit unsavedFilesDue();
    if (state_.session.isOnline)
        emit loginWindowDue();
    parts_.board.hideFullScreenWindow();
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    hide();

    WindowAtExit window{normal, geometryTwips(), [this] {
                            const QRect regular = leaveFullScreen();
                            return regular.isValid() ? regular : geometryTwips();
                        }};
    saveRegsettings(parts_.store, state_.settings, window);
    offerSaveAgain(parts_.reporter, [this] { return parts_.store.flush(); }, settingsLost);
    emit replayDue();
    emit exitDialogDue();
    wheel_->unhook();
    emit dialogsDue();
    emit lobbyWindowsDue();
}
