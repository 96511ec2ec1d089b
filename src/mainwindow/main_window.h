#pragma once
// The main window: over the program's state and folders it sets up the data folder and
// the other subsystems when it loads, brings everything to the offline state, and at
// exit writes the watched log, saves a running match as dropped and writes every setting.
// What other rooms do at these steps they do on the window's signals, in their order.
#include "game/match.h"
#include "mainwindow/program_state.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/window_controls.h"
#include "base/settings_io.h"
#include <QDateTime>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <array>
#include <bitset>
#include <functional>

class WindowBoard;
struct DialogMenu;
class Reporter;
class SecretStore;
class ServerPane;
class WheelRouter;
class SettingsStore;
class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class StatusLine;

struct MainWindowParts {
    SettingsStore& store;
    SecretStore& secrets;
    Reporter& reporter;
    WindowBoard& board;
    Match& game;            // the game's door: its state, which the offline reset asks to change
    ProgramState& state;    // the program's: the window writes every setting of it at exit
    const DataPaths& paths;
    ServerPane& serverPane;     // placed in the right pane
    int twipsPerPixel = 15;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowParts parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load step. On a failure the user is told (message box, standard error) and
    // the result is false: the program should end without showing the window.
    bool load();
    // After the first paint: the text panes' scroll bars, always shown from then on.
    // Their first drawing starts the painter's threads, which costs more than the
    // rest of the first paint, and the empty panes have nothing to scroll before.
    void showPaneScrollBars();
    // Returns the window and the shared flags to the offline state.
    void neutralizeSettings();

    // The game's door: the match the window shows, its state and every input to it.
    Match& game() const { return parts_.game; }
    ServerPane& serverPane() const { return *serverPane_; }
    // A menu command of the window, for the subsystem that makes it work; nullptr for a
    // tool button.
    QAction* command(Control control) const { return commands_[std::size_t(control)]; }
    // Menu "Full Screen": the board full screen and the window as its menu strip, or
    // back. Entering shows the board full screen; leaving gives the regular geometry
    // in twips (empty when full screen was never shown).
    void toggleFullScreen();
    void enterFullScreen();
    QRect leaveFullScreen();
    // Full screen ends as its menu item ends it, when it is on (a new board style).
    void endFullScreen();
    // Options, "Background Image": the pictures the full-screen window offers, enabled
    // only while the board is full screen.
    QMenu& backgroundMenu() const { return *backgrounds_; }
    // The panes the rooms fill. The toolbar strip above the board; the player list's
    // place, laid over the board and hidden at first; the lower panel under the board,
    // with the kibitz pane and the row under it for the kibitz box; the shouts pane and
    // the typing frame under it.
    QWidget& toolbar() const { return *toolbar_; }
    QWidget& playerListView() const { return *playerListView_; }
    QWidget& lowerPanel() const { return *lowerPanel_; }
    QPlainTextEdit& kibitzPane() const { return *kibitzOutput_; }
    QWidget& kibitzRow() const { return *kibitzRow_; }
    QPlainTextEdit& shoutsPane() const { return *shouts_; }
    QWidget& typingFrame() const { return *typingFrame_; }
    QLabel* label(WindowLabel which) const { return labels_[std::size_t(which)]; }
    StatusLine& statusLine() const { return *status_; }
    // A tool button of the window; nullptr for a menu command or a button not yet added.
    QToolButton* button(Control control) const { return buttons_[std::size_t(control)]; }
    // A command or button is enabled only when it is wired.
    void setCommandEnabled(Control control, bool enabled);
    // The connection is up: the online commands on, the offline ones off.
    void enterOnlineMode();
    // The controls of the offline state: connect on, disconnect and the online buttons off;
    // then the menus: the online ones off, offline play on.
    void showOfflineControls();
    void showOfflineMenus();
    // The ready button shows whether the user is ready to play.
    void setReadyPicture(bool ready);
    // The player counters read "0".
    void clearPlayerCounters();
    // The lower panel's labels follow a change of the players' names.
    void relayOutLabels();
    // The name, score, pip and match labels take their font settings.
    void applyLabelFonts();
    // Makes a command or tool button work. Until then it stays disabled, so nothing
    // offers what is not there yet. False for a tool button not yet added.
    bool connectCommand(Control control, std::function<void()> handler);
    // A tool button of a subsystem, at the end of the toolbar's row; disabled until wired.
    QToolButton* addToolButton(Control control, const QString& toolTip, const QString& caption);
    // The least size at which every control shows whole; the window's least size unless
    // the screen is smaller.
    QSize leastWholeSize() const { return leastWhole_; }
    // The window, frame included, within the screen's free area: made smaller where it
    // is larger, moved where it stands out.
    void fitIntoScreen();
    // Tab goes through the panes as they stand: the toolbar, the board (or the player
    // list over it), the kibitz pane with its box and choices, then the right pane's
    // shouts, typing box and choices, server pane and its check box.
    void orderTabs();

signals:
    // The lobby's steps of the load and of the offline reset, in the order they come.
    // A first run copied "friends.txt" into the data folder: the friends file is converted.
    void friendsFileDue();
    // The auto-invite list empties.
    void autoInviteListDue();
    // The player lists lose their rows and their counters read "0"; the players' records
    // stay.
    void playerListsDue();
    // The data folder's "gaglist.txt" is read into the gag list.
    void gagListDue();
    // The offline reset: the shout pane empties, then the kibitz pane (its full-screen
    // copy keeps its lines).
    void talkPanesDue();
    void kibitzPaneDue();
    // Last of the load, after its offline reset: the opponent statistics, the friends
    // list and the shouters' styles empty.
    void lobbyListsDue();

    // The exit's steps of other rooms, in this order; each only when its condition holds.
    // Exit of the Game menu, before the window closes: the connection closes without a
    // word to the server.
    void exitChosen();
    // The window closes: the program is ending, so the waits of a game that runs around
    // the close end and its offline match stops.
    void programEnding();
    // Unless the user chose Exit while online: the watched games not yet in a file are
    // due.
    void watchedGamesDue();
    // A match is played: it is saved as dropped.
    void runningMatchLeft();
    // What a full or read-only disk refused to save (match logs, list changes) gets its
    // last try.
    void unsavedFilesDue();
    // Online: the login window, which stores the login keys, closes.
    void loginWindowDue();
    // The settings are written: the replayed log closes.
    void replayDue();
    // The exit dialog may show; shown, it keeps the process alive until the user closes it.
    void exitDialogDue();
    // The other windows close.
    void dialogsDue();
    // Last, the lobby's private chat and invitation windows close.
    void lobbyWindowsDue();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void buildToolbar();
    void layOut();
    void placeLowerLabels(const MainLayout& layout);
    // Each label of the lower panel says what it shows, for the players it now names.
    void describeLabels();
    // The counters look greyed while offline.
    void greyCounters(bool grey);
    // The window's frame around its inner area; nothing before the window manager tells.
    QMargins frameAround() const;
    // The largest inner size at which the window with its frame fits the screen's free area.
    QSize largestOnScreen() const;
    // The window's least size: the one at which the layout shows every control whole.
    void keepControlsWhole(const PaneSizes& sizes);
    void toggleBoardAndPlayerList();
    QSize boardSize() const;
    QAction* addCommand(Control control, const QString& caption);
    QLabel* addLabel(WindowLabel which, QWidget* parent);
    QToolButton* makeToolButton(Control control, const QString& toolTip, const QString& caption);
    QMenu* addDialogMenu(const DialogMenu& menu);
    void addFullScreenItems(QMenu& options);
    void fillBackgroundMenu();
    void applyRegularSize();
    void failLoad(const QString& heading, const QString& description);
    void exitFromMenu();
    void unload();
    QRect geometryTwips() const;

    MainWindowParts parts_;
    ProgramState& state_;
    ServerPane* serverPane_;
    QWidget* toolbar_ = nullptr;
    QMenu* backgrounds_ = nullptr;
    // The board's screen, placed here and given back at the end unless its room went first.
    QPointer<QWidget> board_;
    QWidget* playerListView_ = nullptr;
    QWidget* lowerPanel_ = nullptr;
    QPlainTextEdit* kibitzOutput_ = nullptr;
    QWidget* kibitzRow_ = nullptr;
    QWidget* rightPane_ = nullptr;
    QPlainTextEdit* shouts_ = nullptr;
    QWidget* typingFrame_ = nullptr;
    QGroupBox* counts_ = nullptr;
    WheelRouter* wheel_ = nullptr;
    std::array<QAction*, kControlCount> commands_{};
    std::array<QToolButton*, kControlCount> buttons_{};
    std::array<QLabel*, kWindowLabelCount> labels_{};
    StatusLine* status_ = nullptr;   // also labels_'s Status
    QMargins fittedFrame_;           // the frame the window was last fitted with
    QSize leastWhole_;
    std::bitset<kControlCount> wired_;
    bool unloaded_ = false;
};
