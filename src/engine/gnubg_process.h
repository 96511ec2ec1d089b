#pragma once
// One GNU Backgammon child process (/usr/games/gnubg), serving its "external"
// interface on a local socket in a private folder (no network, no rc files, locale C,
// its own HOME), with its chequer play searching at a fixed depth. Started at the
// first request and kept; a failed request restarts it once and is asked again, then
// EngineError is thrown. Nothing hangs the caller: start and answers have time-outs.
//
// The engine reads at most 255 bytes of a request line (it aborts on a longer one)
// and one request per line: every line is checked before it is sent, and a second
// request is never sent before the answer to the first.
//
// The child dies with the client however the client ends (it is told to at its start),
// and the private folder of a client that ended without removing it is removed at the
// next start of any client.
#include "engine/gnubg.h"
#include <QString>
#include <functional>
#include <memory>

class QLocalSocket;
class QProcess;
class QTemporaryDir;

extern const QString engineNotFoundText;   // "GNU Backgammon engine not found: ..."
extern const QString defaultEngineProgram; // /usr/games/gnubg

// What the start-up check tells the user about the engine: empty when the program
// the engine room starts is there and can be run, else the message naming it.
QString engineProgramProblem(const QString& program = defaultEngineProgram);

class GnubgProcess : public Gnubg {
public:
    struct Options {
        QString program = defaultEngineProgram;
        int startTimeoutMs = 20000;
        int requestTimeoutMs = 60000;
        // Where the private folder is made; empty: the temporary folder. When the
        // socket's path there would be too long, a shorter folder is used.
        QString folderRoot;
    };
    // The longest request line the engine reads, with its line end.
    static constexpr int maxLineBytes = 255;
    // The longest socket path a local socket takes.
    static constexpr int maxSocketPathBytes = 107;

    GnubgProcess(Options options, int plies);
    ~GnubgProcess();
    GnubgProcess(const GnubgProcess&) = delete;
    GnubgProcess& operator=(const GnubgProcess&) = delete;

    // One request line, one answer line (without its line end); starts the process
    // when needed. Throws EngineError. meanwhile, when given, runs once while the
    // engine works on the line, so the caller's own work costs no extra time; a
    // meanwhile that throws leaves no answer behind (the process is ended).
    QString request(const QString& line, const std::function<void()>& meanwhile = {}) override;
    // The running child's process id, 0 when none runs.
    qint64 processId() const;
    // The private folder of the running child, empty when none runs.
    QString folder() const;
    int plies() const { return plies_; }

private:
    void start();
    void stop();
    bool exchange(const QByteArray& out, QString& answer, QString& why, std::function<void()>& meanwhile);

    Options options_;
    int plies_ = 0;
    bool busy_ = false;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QLocalSocket> socket_;
};

// Removes the private folders under root that clients no longer running left behind.
void removeStaleEngineFolders(const QString& root);
