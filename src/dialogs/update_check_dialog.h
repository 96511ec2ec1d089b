#pragma once
#include "dialogs/tick_source.h"
#include "platform/web_access.h"
#include <QBuffer>
#include <QDialog>
#include <functional>
#include <memory>

class LinkLabel;
class ProgramStarter;
class QLabel;
class QPushButton;
class Reporter;
class ShellExecutor;

struct UpdateCheckParts {
    WebAccess& web;
    ShellExecutor& shell;
    ProgramStarter& starter;
    Reporter& reporter;
    QString versionText;
    QString dataFolder;   // "updatedata.txt" keeps the last answer there
    QString updaterPath;  // the program folder's "update"
    QString updatesFolder;  // the maker's "/updates/" folder, with its trailing "/"
    // The main window: minimised, then closed, once the updater runs.
    std::function<void()> minimiseMainWindow;
    std::function<void()> closeMainWindow;
    std::unique_ptr<TickSource> ticks;  // 500 ms; a timer when none is given
};

// Help's "Check for Updates": asks the maker's site for the latest version and shows
// it, blinking its status line meanwhile and giving up on the eleventh blink. Each
// activation starts a check unless one is under way; a check counts its ticks from 0.
// Download is offered only while the last check's answer begins with a version newer
// than the running one: it ends the client, which no failed check should cost the user.
// The dialog keeps its size whatever the site sends; a long text scrolls.
class UpdateCheckDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTickMs = 500;

    explicit UpdateCheckDialog(UpdateCheckParts parts, QWidget* parent = nullptr);
    ~UpdateCheckDialog() override;

    // The activation step, run each time the dialog becomes the active window.
    void activate();
    // One tick of the blink and time-out timer.
    void tick();
    bool checking() const { return parts_.ticks->isActive(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void askTheSite();
    void answered(const DownloadResult& result);
    void download();
    void stopCheck();

    UpdateCheckParts parts_;
    QLabel* lblVersion_;
    QLabel* lblstatus_;
    LinkLabel* lblLink_;
    QPushButton* cmdUpdate_;
    QPushButton* cmdOK_;
    int timerTicks_ = 0;
    QString shownStatus_;
    bool blanked_ = false;
    QByteArray answer_;
    QBuffer answerSink_;
    WebTransferPtr transfer_;
};
