#include "mainwindow/main_window.h"
#include "platform/screen_reader_notice.h"
#include "base/accessible_names.h"
#include "dialogs/dialog_menus.h"
#include "display/activity_icon.h"
#include "mainwindow/control_joins.h"
#include "mainwindow/flow_layout.h"
#include "platform/spoken_text.h"
#include "mainwindow/server_pane.h"
#include "mainwindow/status_line.h"
#include "mainwindow/tab_order.h"
#include "mainwindow/wheel_router.h"
#include "mainwindow/window_caption.h"
#include "mainwindow/window_board.h"
#include "platform/input_hold.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>
#include <tuple>

namespace {

const QString kClock = QStringLiteral("Clock");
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

// Design sizes of the fixed parts, pixels.
constexpr QSize boardWithoutStyle(640, 480);
constexpr int typingFrameHeight = 56;
// Two lines: the kibitz box, then its choices and the clock.
constexpr int kibitzInputHeight = 52;
constexpr int shoutsTop = 6;

QPlainTextEdit* addTextPane(QWidget* parent, const char* name, const QString& spoken, const QString& holds)
{
    auto* pane = new QPlainTextEdit(parent);
    pane->setObjectName(QString::fromLatin1(name));
    pane->setAccessibleName(spoken);
    pane->setAccessibleDescription(holds);
    makeReadablePane(*pane);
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

MainWindow::MainWindow(MainWindowParts parts, QWidget* parent)
    : QMainWindow(parent)
    , parts_(std::move(parts))
    , state_(parts_.state)
    , serverPane_(&parts_.serverPane)
    , central_(new QWidget(this))
    , toolbar_(addPanel(central_, "Picture1"))
    , fullScreen_(FullScreenMenuParts{*this, *toolbar_, parts_.board, parts_.state.settings, controls_, fit_})
    , board_(&parts_.board.boardWidget())
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(windowCaption(parts_.clock()));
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

void MainWindow::buildWindow()
{
    buildMenus();
    QWidget* central = central_;
    central->installEventFilter(this);
    setCentralWidget(central);

    buildToolbar();
    board_->setParent(central);
    board_->setObjectName(QStringLiteral("BoardShow"));
    board_->show();
    playerListView_ = new PicturePanel("picListView", QColor(0x20, 0x20, 0x20), central);
    playerListView_->hide();
    buildLowerPanel(*central);
    buildRightPane(*central);
    // One pixel in the corner, under the board: it draws nothing and takes no focus.
    notice_ = new ScreenReaderNotice(central);
    notice_->show();
    layOut();
}

void MainWindow::buildLowerPanel(QWidget& central)
{
    QWidget* lower = lowerPanel_ = new PicturePanel("Picture2", QColor(0x2b, 0x2b, 0x2b), &central);
    lower->installEventFilter(this);
    kibitzOutput_ = addTextPane(lower, "txtKibitzOutput", accessible::kibitzPane, accessible::kibitzPaneText);
    // Like the shouts' typing frame: the kibitz box across the first line, under the
    // whole kibitz pane; its kibitz or whisper choice (put in by talk), the clock and
    // the activity icon's place on the second.
    QWidget* kibitzRow = kibitzRow_ = addPanel(lower, "picKibitz");
    auto* kibitzLayout = new QGridLayout(kibitzRow);
    kibitzLayout->setContentsMargins(2, 2, 2, 2);
    kibitzLayout->setSpacing(2);
    kibitzLayout->setColumnStretch(2, 1);
    using L = WindowLabel;
    for (L which : {L::Player1, L::Score1, L::PipsBlack, L::Match, L::Player2, L::Score2, L::PipsWhite, L::Status,
                    L::WinsBlack, L::WinsWhite})
        labels_.add(which, lower);
    QLabel* clock = labels_.add(L::Clock, kibitzRow);
    clock->setAccessibleDescription(kClock);
    kibitzLayout->addWidget(clock, 1, 3);
    // The icon's place shows only while online.
    activityIcon_ = new ActivityIcon(kibitzRow);
    activityIcon_->hide();
    kibitzLayout->addWidget(activityIcon_, 1, 4);
    QPalette light = label(L::Status)->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    for (L which : {L::Status, L::Clock, L::WinsBlack, L::WinsWhite})
        label(which)->setPalette(light);
}

void MainWindow::buildRightPane(QWidget& central)
{
    QWidget* right = rightPane_ = addPanel(&central, "picList");
    shouts_ = addTextPane(right, "txtShouts", accessible::shoutPane, accessible::shoutPaneText);
    typingFrame_ = addPanel(right, "Frame1");
    auto* counts = counts_ = new QGroupBox(right);
    counts->setObjectName(QStringLiteral("Frame3"));
    auto* countRows = new QVBoxLayout(counts);
    countRows->setContentsMargins(6, 2, 6, 2);
    countRows->setSpacing(2);
    labels_.addCounters(*counts, *countRows);
    serverPane_->textBox()->setParent(right);
    serverPane_->textBox()->show();
    countRows->addWidget(serverPane_->holdBox());
}

void MainWindow::buildToolbar()
{
    QWidget* toolbar = toolbar_;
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
    // again, so no text shows cut, whoever set it. The requests of one turn of the
    // event loop are one posted event, so the labels changed in it are laid out once.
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
    // In full screen the window is the menu strip over the board; maximised, it shows
    // the talk and the server pane of the right pane again.
    rightPane_->setVisible(!state_.settings.prfFullScreen || isMaximized());
    shouts_->setGeometry(l.shouts);
    typingFrame_->setGeometry(l.typingFrame);
    serverPane_->textBox()->setGeometry(l.terminal);
    QWidget* counts = counts_;
    counts->setGeometry(l.terminal.left(), l.countsTop, l.terminal.width(), counts->sizeHint().height());
    labels_.place(l, *lowerPanel_, state_.settings, state_.session.isOnline, parts_.game.state().facts);
    keepControlsWhole(sizes);
    emit laidOut();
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
    const int labelsBottom = labels_.rowsBottom();
    const int statusHeight = label(WindowLabel::Status)->height();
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
    const QSize wanted = leastWhole_.boundedTo(fit_.largestOnScreen());
    if (minimumSize() != wanted) {
        setMinimumSize(wanted);
        fit_.fit();
    }
}

void MainWindow::showBoardStyle()
{
    lowerPanel_->showPicture(parts_.board.lowerPanelPicture());
    playerListView_->showPicture(parts_.board.playerListPicture());
    setWindowTitle(windowCaption(parts_.clock()));
}

void MainWindow::relayOutLabels()
{
    layOut();
    parts_.board.describeBoardSoon();
}

void MainWindow::relayOutLabelsSoon()
{
    QCoreApplication::postEvent(lowerPanel_, new QEvent(QEvent::LayoutRequest));
    parts_.board.describeBoardSoon();
}

void MainWindow::applyLabelFonts()
{
    labels_.applyFonts(state_.settings);
}

void MainWindow::buildMenus()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    QAction* connect = controls_.addCommand(C::Connect, QStringLiteral("Play Online (%1)").arg(state_.settings.prfHost));
    connect->setShortcut(Qt::Key_F9);
    game->addAction(connect);
    game->addAction(controls_.addCommand(C::Disconnect, QStringLiteral("Disconnect")));
    game->addSeparator();
    QAction* offline = controls_.addCommand(C::New, QStringLiteral("Play offline against the computer"));
    offline->setShortcut(Qt::Key_F3);
    game->addAction(offline);
    QAction* loadPos = controls_.addCommand(C::LoadJFPos, QStringLiteral("Open Jellyfish.pos file"));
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
        QAction* command = controls_.addCommand(control, QString::fromLatin1(caption));
        command->setShortcut(keys);
        game->addAction(command);
    }
    game->addSeparator();
    QAction* exit = controls_.addCommand(C::Exit, QStringLiteral("Exit"));
    // The way out, also while the engine keeps every other click waiting.
    InputHold::runAtOnce(*exit);
    game->addAction(exit);
    using Specs = std::span<const CommandSpec>;
    for (Specs specs : {Specs(onlineCommands), Specs(offlinePlayerCommands), Specs(doubleAnswers)})
        for (const auto& spec : specs)
            controls_.addCommand(spec.control, QString::fromLatin1(spec.caption));
    addDialogMenu(dialogMenus().front());

    QMenu* action = menuBar()->addMenu(QStringLiteral("&Action"));
    action->setObjectName(QStringLiteral("mnuAction"));
    action->addAction(controls_.addCommand(C::Roll, QStringLiteral("Roll")));
    for (const auto& spec : doubleAnswers)
        action->addAction(command(spec.control));
    QAction* resign = controls_.addCommand(C::Resign, QStringLiteral("Resign"));
    resign->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    action->addAction(resign);
    // One action with the Undo button: a typing box takes Ctrl+Z for its own typing first.
    QAction* undo = controls_.addCommand(C::Undo, QStringLiteral("Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    action->addAction(undo);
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
            fullScreen_.addItems(*added);
    }
}

// The menus of the list files, the preferences, the web pages and the about box. Their
// commands stay off until the subsystem that makes them work wires them.
QMenu* MainWindow::addDialogMenu(const DialogMenu& spec)
{
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(spec.title));
    menu->setObjectName(QString::fromLatin1(spec.object));
    for (const MenuItem& item : spec.items) {
        QAction* action = controls_.addCommand(controlOf(item.command), QString::fromLatin1(item.caption));
        action->setVisible(item.command != kHiddenCommand);
        menu->addAction(action);
    }
    return menu;
}

QToolButton* MainWindow::addToolButton(Control control, const QString& toolTip, const QString& caption)
{
    QToolButton* button = controls_.makeToolButton(control, *toolbar_, toolTip, caption);
    toolbar_->layout()->addWidget(button);
    return button;
}

void MainWindow::showPaneScrollBars()
{
    for (QPlainTextEdit* pane : {kibitzOutput_, shouts_, serverPane_->textBox()})
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void MainWindow::startWheelRouting()
{
    wheel_->hook();
}

void MainWindow::stopWheelRouting()
{
    wheel_->unhook();
}

void MainWindow::takeRegularSize(int twipsPerPixel)
{
    fit_.applyRegularSize(twipsPerPixel);
    layOut();
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The window manager tells the frame's size only once the window is on the screen:
    // then the window is fitted again, its frame included.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        if (fit_.frameChanged()) {
            layOut();
            fit_.fit();
        }
    }
    return handled;
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !state_.settings.prfFullScreen)
        return;
    if (isMinimized()) {
        parts_.board.hideFullScreenWindow();
        return;
    }
    parts_.board.showFullScreenWindow();
    raise();
    layOut();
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

void MainWindow::showOfflineStatus(const QString& status)
{
    statusLine().setText(status);
    relayOutLabels();
    labels_.greyCounters(true, *counts_);
    activityIcon_->hide();
}

void MainWindow::setReadyPicture(bool ready)
{
    QToolButton* shown = button(Control::ReadyButton);
    shown->setCheckable(true);
    shown->setChecked(ready);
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
    labels_.greyCounters(false, *counts_);
    activityIcon_->show();
    // The winning chances go: they belong to offline play.
    relayOutLabels();
}

QRect MainWindow::geometryTwips() const
{
    const int t = parts_.twipsPerPixel;
    const QRect g = geometry();
    return QRect(g.x() * t, g.y() * t, g.width() * t, g.height() * t);
}

WindowAtExit MainWindow::hideForExit()
{
    parts_.board.hideFullScreenWindow();
    const bool normal = !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    hide();
    return WindowAtExit{normal, geometryTwips(), [this] {
                            const QRect regular = leaveFullScreen();
                            return regular.isValid() ? regular : geometryTwips();
                        }};
}
