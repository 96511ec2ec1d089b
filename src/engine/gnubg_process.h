#pragma once
// One GNU Backgammon child process (/usr/games/gnubg), serving its "external"
// interface on a local socket in a private folder (no network, no rc files, locale C,
// its own HOME), with its chequer play searching at a fixed depth. Started at the
// first request and kept; a failed request restarts it once and is asked again, then
// EngineError is thrown. Nothing hangs the caller: start and answers have time-outs.
//
// While the caller waits for the engine, the window keeps painting and answering its
// window manager and screen readers: the events are handled with the user's input held
// back (so a handler may run inside a request; a second request meanwhile is refused
// with words for the player), and closing the window ends the wait within moments,
// however hard the engine works. A quick answer is read as soon as it comes. An answer that takes longer is
// told to the player (EngineNotice); an engine that owes an answer and uses no
// processor time for a few seconds (stopped, or hung) is told, restarted and asked
// again, while one that works on a deep search is given its time. Once the program is
// ending, a request gives up at once (EngineAbandoned) and starts no engine.
//
// The engine reads at most 255 bytes of a request line (it aborts on a longer one)
// and one request per line: every line is checked before it is sent, and a second
// request is never sent before the answer to the first. Its answers are short: one
// longer than maxAnswerBytes is a failed answer, as from an engine that stopped.
//
// The child dies with the client however the client ends (it is told to at its start),
// and the private folder of a client that ended without removing it is removed at the
// next start of any client.
#include "engine/gnubg.h"
#include <QEventLoop>
#include <QString>
#include <functional>
#include <memory>

class QLocalSocket;
class QProcess;
class QTemporaryDir;

extern const QString engineNotFoundText;   // "GNU Backgammon engine not found: ..."
extern const QString defaultEngineProgram; // /usr/games/gnubg
extern const QString engineThinkingText;   // "GnuBG is thinking..."
extern const QString engineStalledText;    // "GNU Backgammon stopped answering"
extern const QString engineBusyText;       // a request while the engine still works on one

// What a request that keeps its caller waiting tells the player: that the engine is
// thinking, once the answer is late; that it is restarted and why, before it is asked
// again; and, once the request is over, that the waiting is over (after any notice).
struct EngineNotice {
    enum class Kind { Thinking, Restarting, Busy, Over };
    Kind kind = Kind::Over;
    // engineThinkingText, the reason and "; restarting it", or engineBusyText; empty when over
    QString text;
};

// What the start-up check tells the user about the engine: empty when the program
// the engine room starts is there and can be run, else the message naming it.
QString engineProgramProblem(const QString& program = defaultEngineProgram);

class GnubgProcess : public Gnubg {
public:
    struct Options {
        QString program = defaultEngineProgram;
        int startTimeoutMs = 20000;
        // The longest an answer may take however hard the engine works: a deep search
        // takes many seconds and is not cut short.
        int requestTimeoutMs = 600000;
        // Where the private folder is made; empty: the temporary folder. When the
        // socket's path there would be too long, a shorter folder is used.
        QString folderRoot;
        // An answer this late is told as thinking.
        int thinkingMs = 1000;
        // An engine that owes an answer and has used no processor time for this long
        // has stopped answering.
        int stallMs = 3000;
        // Told what a request that keeps the caller waiting means; may be empty.
        std::function<void(const EngineNotice&)> notice;
        // Whether the program is ending; may be empty (it never is).
        std::function<bool()> abandoned;
        // Holds the user's input back (true) while the engine is waited for, so that
        // clicks and keys wait for the answer while a close of the window comes
        // through at once, and lets it go (false). May be empty: the waits then handle
        // no user input at all, and a close of the window waits for the answer too.
        std::function<void(bool)> holdInput;
    };
    // The longest request line the engine reads, with its line end.
    static constexpr int maxLineBytes = 255;
    // The longest answer line a working engine could send, with its line end.
    static constexpr int maxAnswerBytes = 4096;
    // The longest socket path our local socket takes: Qt refuses one of 107 bytes.
    static constexpr int maxSocketPathBytes = 106;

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
    bool awaitAnswer(QString& why);
    QString endedWhy() const;
    // While the engine starts: the window's events but the user's input, and the end of
    // the program, which gives the request up.
    void handleEventsMeanwhile(QEventLoop::ProcessEventsFlags events);
    // The events to handle while waiting, with the user's input held back from now
    // until the guard goes.
    struct InputHeld;
    InputHeld holdInput();
    void giveUpIfEnding();
    void tell(EngineNotice::Kind kind, const QString& text = {});

    Options options_;
    int plies_ = 0;
    bool busy_ = false;
    bool told_ = false;   // the running request told the player something
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QLocalSocket> socket_;
};

// Removes the private folders under root that clients no longer running left behind.
void removeStaleEngineFolders(const QString& root);
