#pragma once
#include "platform/web_access.h"
#include <QBuffer>
#include <QDateTime>
#include <QDialog>
#include <QEventLoopLocker>
#include <QTimer>
#include <functional>
#include <optional>

class LinkLabel;
class ProgramStarter;
class QCheckBox;
class QLabel;
class Reporter;
class SettingsStore;
class ShellExecutor;

struct ExitDialogParts {
    SettingsStore& store;
    WebAccess& web;
    ShellExecutor& shell;
    ProgramStarter& starter;
    Reporter& reporter;
    QString versionText;
    QString dataFolder;   // holds the downloaded "update.txt" and "random.txt"
    QString updaterPath;  // the program folder's "update"
    QString updatesFolder;  // the maker's "/updates/" folder, with its trailing "/"
    std::function<QDateTime()> clock;
    int networkTimeoutMs = 10000;  // closing the client never waits longer for the web
};

// The last window of the client. By the exit counter (1 to 25, one step per exit) an
// exit shows nothing, the maker's update notice or a tip; the dialog's link does what
// the text names. Closing it, or at once when it stays hidden, refreshes the two web
// texts at most once a week and advances the counter; the program lives on until that
// has ended.
class ExitDialog : public QDialog {
    Q_OBJECT
public:
    // A notice or tip is a few lines; no more than this is fetched or read.
    static constexpr qint64 kTextMaxBytes = 64 * 1024;

    explicit ExitDialog(ExitDialogParts parts, QWidget* parent = nullptr);
    ~ExitDialog() override;

    // The load step: picks the text by the counter; true when the dialog shows.
    bool load();
    // The unload step, once per exit; unloaded follows when it has ended.
    void unload();
    bool unloading() const { return keepAlive_.has_value(); }

    // What the dialog shows, for tests: the picture (1 to 5, 0 for none) and the
    // action its link performs.
    int pictureNumber() const { return pictureNumber_; }
    QString action() const { return action_; }

signals:
    void unloaded();

protected:
    void done(int result) override;

private:
    void setPicture(int number);
    void showNotice(const QString& text);
    void showTip(const QString& text);
    void performAction();
    void iconClicked();
    bool refreshDue() const;
    void fetchText(const QString& name, std::function<void(bool)> next);
    void endUnload();

    ExitDialogParts parts_;
    QLabel* picture1_;
    QLabel* picture2_;
    QLabel* lblDidYOuKnow_;
    LinkLabel* lblLink_;
    QCheckBox* check1_;
    int pictureNumber_ = 0;
    QString action_;
    QString bannerCounter_;
    QString shownFile_;
    bool unloadStarted_ = false;
    std::optional<QEventLoopLocker> keepAlive_;
    QTimer deadline_;
    QByteArray fetched_;
    QBuffer fetchSink_;
    WebTransferPtr transfer_;
};

// A stored "timestamp": ISO text, or the older month/day/year form with or without a
// time; nothing for any other text.
std::optional<QDate> readTimestamp(const QString& text);
// The exit counter after this exit, from the stored text: one step on from 1 to 24,
// and 1 after 25 or from anything that is not a counter from 1 to 25.
QString nextBannerCounter(const QString& stored);
