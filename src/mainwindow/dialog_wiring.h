#pragma once
// The preferences dialog, the about box and the Edit, Options, More Games and Help
// menus in the running program: the menus' commands open list files, web pages and the
// dialogs, and the preferences change the window's board, labels and panes.
#include "dialogs/about_box.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/preferences_ui.h"
#include "platform/font_chooser.h"
#include "platform/shell_executor.h"
#include <QPointer>

class BoardScreens;
class GameWiring;
class MainWindow;
class Reporter;
struct DataPaths;
struct ProgramState;

class DialogWiring : private PreferencesUi {
public:
    DialogWiring(MainWindow& window, ProgramState& state, const DataPaths& paths, BoardScreens& board,
                 GameWiring& game, Reporter& reporter);
    ~DialogWiring() override;

    // Options, "Preferences": made on first use, filled each time it is shown.
    void showPreferences();
    // Help, "About Brenvoke".
    void showAbout();
    // At exit: a pending geometry test is dropped as by Cancel.
    void closeDialogs();

    PreferencesDialog* preferences() const { return preferences_; }
    AboutBox* about() const { return about_; }
    // Tests answer for the desktop and the choosers.
    void useShell(ShellExecutor& shell) { shell_ = &shell; }
    ShellExecutor& shell() const { return *shell_; }
    void useChooser(FontChooser& chooser) { chooser_ = &chooser; }

private:
    void connectMenus();
    // PreferencesUi
    Geometry geometry() const override;
    bool applyBoardStyle(const QString& name) override;
    void showGeometryTest() override;
    void restoreGeometry() override;
    void applyLabelFonts() override;
    void applyTextStyles() override;
    void showWinChances(bool shown) override;

    MainWindow& window_;
    ProgramState& state_;
    const DataPaths& paths_;
    BoardScreens& board_;
    GameWiring& game_;
    Reporter& reporter_;
    DesktopShellExecutor desktop_;
    QtFontChooser qtChooser_;
    ShellExecutor* shell_ = &desktop_;
    FontChooser* chooser_ = &qtChooser_;
    QPointer<PreferencesDialog> preferences_;
    QPointer<AboutBox> about_;
};
