#pragma once
// The main window: the toolbar, the board's place, the lower panel with its labels and
// the kibitz pane, the right pane with the shouts, the typing frame, the counters and
// the server pane; its menus and tool buttons; its layout within the screen. What the
// program does at the load, the offline reset and the exit is the program's life
// (program_life.h, offline_state.h), which asks the window for its own steps.
#include "game/match.h"
#include "mainwindow/control_registry.h"
#include "mainwindow/full_screen_menu.h"
#include "mainwindow/program_state.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/picture_panel.h"
#include "mainwindow/screen_fitting.h"
#include "mainwindow/window_controls.h"
#include "mainwindow/window_labels.h"
#include "base/settings_io.h"
#include <QMainWindow>
#include <QDateTime>
#include <QPointer>
#include <functional>

class ActivityIcon;
class WindowBoard;
struct DialogMenu;
class ServerPane;
class WheelRouter;
class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class StatusLine;
class ScreenReaderNotice;

struct MainWindowParts {
    WindowBoard& board;
    Match& game;            // the game's door: the labels describe its facts
    ProgramState& state;    // the program's: its settings place and style the window
    ServerPane& serverPane;     // placed in the right pane
    int twipsPerPixel = 15;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };   // the caption's time
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowParts parts, QWidget* parent = nullptr);
    ~MainWindow() override;

    // After the first paint: the text panes' scroll bars, always shown from then on.
    // Their first drawing starts the painter's threads, which costs more than the
    // rest of the first paint, and the empty panes have nothing to scroll before.
    void showPaneScrollBars();

    // The game's door: the match the window shows, its state and every input to it.
    ServerPane& serverPane() const { return *serverPane_; }
    // A menu command of the window, for the subsystem that makes it work; nullptr for a
    // tool button.
    QAction* command(Control control) const { return controls_.command(control); }
    // Menu "Full Screen" and its background pictures.
    FullScreenMenu& fullScreen() { return fullScreen_; }
    void enterFullScreen() { fullScreen_.enter(); }
    QRect leaveFullScreen() { return fullScreen_.leave(); }
    void endFullScreen() { fullScreen_.end(); }
    QMenu& backgroundMenu() const { return fullScreen_.backgrounds(); }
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
    QLabel* label(WindowLabel which) const { return labels_.label(which); }
    StatusLine& statusLine() const { return labels_.status(); }
    // What a screen reader says at once, wherever the focus is.
    ScreenReaderNotice& notice() const { return *notice_; }
    // The connection's activity icon in the kibitz row, shown while online.
    ActivityIcon& activityIcon() const { return *activityIcon_; }
    // A tool button of the window; nullptr for a menu command or a button not yet added.
    QToolButton* button(Control control) const { return controls_.button(control); }
    // A command or button is enabled only when it is wired.
    void setCommandEnabled(Control control, bool enabled) { controls_.setEnabled(control, enabled); }
    // The connection is up: the online commands on, the offline ones off, the counters
    // no longer greyed and the activity icon's place shown.
    void enterOnlineMode();
    // The controls of the offline state: connect on, disconnect and the online buttons off;
    // then the menus: the online ones off, offline play on.
    void showOfflineControls();
    void showOfflineMenus();
    // The status line of the offline state, the counters greyed, the activity icon hidden.
    void showOfflineStatus(const QString& status);
    // The ready button shows whether the user is ready to play.
    void setReadyPicture(bool ready);
    // The player counters read "0".
    void clearPlayerCounters() { labels_.clearCounters(); }
    // A board style was loaded: the lower panel and the player list show its pictures,
    // and the caption the time of the load.
    void showBoardStyle();
    void reachLabelByTab(WindowLabel which) { labels_.reachByTab(which); }
    // The lower panel's labels follow a change of their texts, now.
    void relayOutLabels();
    // The same once the event loop turns: every label changed before then is laid out
    // in one go.
    void relayOutLabelsSoon();
    // The name, score, pip and match labels take their font settings.
    void applyLabelFonts();
    // Makes a command or tool button work. Until then it stays disabled, so nothing
    // offers what is not there yet. False for a tool button not yet added.
    bool connectCommand(Control control, std::function<void()> handler)
    {
        return controls_.connectCommand(control, std::move(handler));
    }
    // A tool button of a subsystem, at the end of the toolbar's row; disabled until wired.
    QToolButton* addToolButton(Control control, const QString& toolTip, const QString& caption);
    // The least size at which every control shows whole; the window's least size unless
    // the screen is smaller.
    QSize leastWholeSize() const { return leastWhole_; }
    // The window, frame included, within the screen's free area: made smaller where it
    // is larger, moved where it stands out.
    void fitIntoScreen() { fit_.fit(); }
    // Tab goes through the panes as they stand: the toolbar, the board (or the player
    // list over it), the kibitz pane with its box and choices, then the right pane's
    // shouts, typing box and choices, server pane and its check box.
    void orderTabs();

    // The window's steps of the load and the exit. The wheel goes to the pane under the
    // mouse from the load to the exit.
    void startWheelRouting();
    void stopWheelRouting();
    // The stored regular size, fitted into the screen, and the layout in it.
    void takeRegularSize(int twipsPerPixel);
    // The board's full-screen window and the window hide; the window as the settings'
    // writer finds it then.
    WindowAtExit hideForExit();

signals:
    // The panes and labels stand where the layout puts them.
    void laidOut();

protected:
    bool event(QEvent* event) override;
    // In full screen a minimised window takes the board's full-screen window with it,
    // and a restored one brings it back.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildLowerPanel(QWidget& central);
    void buildRightPane(QWidget& central);
    void buildMenus();
    void buildToolbar();
    void layOut();
    // The window's least size: the one at which the layout shows every control whole.
    void keepControlsWhole(const PaneSizes& sizes);
    void toggleBoardAndPlayerList();
    QSize boardSize() const;
    QMenu* addDialogMenu(const DialogMenu& menu);
    QRect geometryTwips() const;

    MainWindowParts parts_;
    ProgramState& state_;
    ServerPane* serverPane_;
    ControlRegistry controls_{*this};
    WindowLabels labels_;
    ScreenFitting fit_{*this, parts_.state.settings};
    QWidget* central_;
    QWidget* toolbar_;   // its size is the full-screen menu strip's
    FullScreenMenu fullScreen_;
    // The board's screen, placed here and given back at the end unless its room went first.
    QPointer<QWidget> board_;
    PicturePanel* playerListView_ = nullptr;
    PicturePanel* lowerPanel_ = nullptr;
    QPlainTextEdit* kibitzOutput_ = nullptr;
    QWidget* kibitzRow_ = nullptr;
    ActivityIcon* activityIcon_ = nullptr;
    QWidget* rightPane_ = nullptr;
    QPlainTextEdit* shouts_ = nullptr;
    QWidget* typingFrame_ = nullptr;
    QGroupBox* counts_ = nullptr;
    WheelRouter* wheel_ = nullptr;
    ScreenReaderNotice* notice_ = nullptr;
    QSize leastWhole_;
};
