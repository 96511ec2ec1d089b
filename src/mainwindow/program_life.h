#pragma once
// The program's load and exit, as plain calls in their order: the window's own steps,
// the other rooms' (LifeSteps) and the offline reset between. The exit runs once, when
// the main window closes, whoever closes it; Exit of the Game menu closes the connection
// first.
#include <QObject>

struct DataPaths;
class LifeSteps;
class MainWindow;
class Match;
class OfflineState;
struct ProgramState;
class Reporter;
class SecretStore;
class ServerPane;
class SettingsStore;
class WindowBoard;

struct ProgramLifeParts {
    MainWindow& window;
    WindowBoard& board;
    OfflineState& offline;
    LifeSteps& rooms;
    ProgramState& state;
    Match& game;
    ServerPane& serverPane;
    const DataPaths& paths;
    SettingsStore& store;
    SecretStore& secrets;
    Reporter& reporter;
    int twipsPerPixel = 15;
};

class ProgramLife : public QObject {
public:
    explicit ProgramLife(ProgramLifeParts parts);

    // The load. On a failure the user is told (message box, standard error) and the
    // result is false: the program should end without showing the window.
    bool load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void failLoad(const QString& heading, const QString& description);
    void exitFromMenu();
    void unload();

    ProgramLifeParts parts_;
    bool unloaded_ = false;
};
