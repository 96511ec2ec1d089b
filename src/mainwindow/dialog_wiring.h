#pragma once
// The preferences dialog, the about box and the commands of the Edit, Options, More
// Games and Help menus that open list files, web pages and those dialogs. What the
// preferences change in the window's labels is announced; the window follows.
#include "dialogs/about_box.h"
#include "dialogs/dialog_menus.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/preferences_ui.h"
#include "platform/font_chooser.h"
#include "platform/shell_executor.h"
#include <QObject>
#include <QPointer>

class BoardScreens;
class Match;
class Reporter;
class ServerPane;
struct DataPaths;
struct ProgramState;

struct DialogWiringParts {
    ProgramState& state;
    const DataPaths& paths;
    BoardScreens& board;
    Match& game;
    ServerPane& serverPane;
    Reporter& reporter;
    ShellExecutor& shell;
    FontChooser& fontChooser;
    QWidget& owner;   // the dialogs' parent window
};

class DialogWiring : public QObject, private PreferencesUi {
    Q_OBJECT
public:
    explicit DialogWiring(DialogWiringParts parts);
    ~DialogWiring() override;

    // Whether `command` is one of these dialogs' (the others' rooms run the rest).
    static bool runs(DialogCommand command);
    void run(DialogCommand command);
    // Options, "Preferences": made on first use, filled each time it is shown.
    void showPreferences();
    // Help, "About Brenvoke".
    void showAbout();
    // At exit: a pending geometry test is dropped as by Cancel.
    void closeDialogs();

    PreferencesDialog* preferences() const { return preferences_; }
    AboutBox* about() const { return about_; }

signals:
    // The window's labels take their fonts from the settings again.
    void labelFontsChanged();
    // The preferences saved the text styles and the panes' backgrounds.
    void textStylesChanged();
    // The window's labels are laid out again: the board or the chances shown changed.
    void labelsMoved();
    // A new board style is about to load: the board leaves full screen first.
    void boardStyleDue();
    // The new board style is loaded: the window shows its pictures and the time in its caption.
    void boardStyleSet();

private:
    // PreferencesUi
    Geometry geometry() const override;
    bool applyBoardStyle(const QString& name) override;
    void showGeometryTest() override;
    void restoreGeometry() override;
    void applyLabelFonts() override;
    void applyTextStyles() override;
    void showWinChances(bool shown) override;

    DialogWiringParts parts_;
    QPointer<PreferencesDialog> preferences_;
    QPointer<AboutBox> about_;
};
