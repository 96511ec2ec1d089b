// The exit dialog with what it reads from outside: the stored counter and timestamp, as
// a user or another program may have left them in the settings, and the notice and tip
// texts, as the maker's site serves them and as their copies lie in the data folder.
// The input's first three lines are the counter, the timestamp and what the user
// presses ("link", "icon", else Close); the rest is the text, in both copies and on
// the site.
#include "fuzz_support.h"
#include "base/settings_store.h"
#include "dialogs/exit_dialog.h"
#include "support/fake_web_access.h"
#include "support/memory_settings_store.h"
#include "support/recording_program_starter.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace {

const QString kSection = QStringLiteral("Preferences");
const QString kUpdatesFolder = QStringLiteral("https://site.test/updates/");
const QString kUpdaterPath = QStringLiteral("/opt/brenvoke/update");
const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0));

struct Input {
    QString counter;
    QString timestamp;
    QString press;
    QByteArray text;
};

Input cut(const uint8_t* data, size_t size)
{
    const QByteArray all = fuzz::bytes(data, size);
    Input input;
    qsizetype from = 0;
    QString* lines[] = {&input.counter, &input.timestamp, &input.press};
    for (QString* line : lines) {
        const qsizetype end = all.indexOf('\n', from);
        const qsizetype stop = end < 0 ? all.size() : end;
        *line = QString::fromUtf8(all.mid(from, stop - from));
        from = end < 0 ? all.size() : end + 1;
    }
    input.text = all.mid(from);
    return input;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void releaseOn(QWidget* widget)
{
    const QPointF at(1, 1);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Input input = cut(data, size);
    const QDir folder(fuzz::folder() + QStringLiteral("/exit"));
    for (const char* name : {"update.txt", "random.txt"})
        fuzz::writeFile(folder.filePath(QLatin1String(name)), input.text);

    MemorySettingsStore store;
    store.save(kApplicationName, kSection, QStringLiteral("winnerbannerCtr"), input.counter);
    store.save(kApplicationName, kSection, QStringLiteral("timestamp"), input.timestamp);
    FakeWebAccess web;
    web.serve(kUpdatesFolder + QStringLiteral("update.txt"), input.text);
    web.serve(kUpdatesFolder + QStringLiteral("random.txt"), input.text);
    RecordingShellExecutor shell;
    RecordingProgramStarter starter;
    RecordingReporter reporter;

    const QString next = nextBannerCounter(input.counter);
    bool number = false;
    const int counter = next.toInt(&number);
    fuzz::require(number && counter >= 1 && counter <= 25 && QString::number(counter) == next,
                  "the next counter is a whole number from 1 to 25");

    {
        ExitDialog dialog(ExitDialogParts{store, web, shell, starter, reporter, QStringLiteral("1.0.0"),
                                          folder.path(), kUpdaterPath, kUpdatesFolder, [] { return kNow; }, 1000});
        const bool shown = dialog.load();
        fuzz::require(shown == dialog.isVisible(), "the dialog shows exactly when its load says so");
        const QString action = dialog.action();
        if (shown && input.press == QLatin1String("link"))
            releaseOn(dialog.findChild<QLabel*>(QStringLiteral("lblLink")));
        else if (shown && input.press == QLatin1String("icon"))
            releaseOn(dialog.findChild<QLabel*>(QStringLiteral("Picture2")));
        if (shown)
            dialog.reject();
        else
            dialog.unload();
        for (int turn = 0; dialog.unloading() && turn < 20; ++turn)
            QCoreApplication::processEvents();
        fuzz::require(!dialog.unloading(), "the unload ends as soon as the site has answered");

        // Whatever the text, the client opens only secure web pages and starts only its updater.
        for (const QString& opened : shell.opened()) {
            const QUrl url(opened, QUrl::StrictMode);
            fuzz::require(url.scheme() == QLatin1String("https") && !url.host().isEmpty(),
                          "only an https page with a host is opened");
        }
        fuzz::require(starter.started().isEmpty() ||
                          (starter.started() == QStringList{kUpdaterPath} && action == QLatin1String("update")),
                      "only the action \"update\" starts the updater");
        fuzz::require(store.get(kApplicationName, kSection, QStringLiteral("winnerbannerCtr")) == next,
                      "the next counter is stored");
        const QString stamp = store.get(kApplicationName, kSection, QStringLiteral("timestamp"));
        const bool fetched = stamp == kNow.toString(Qt::ISODate);
        fuzz::require(fetched || stamp == input.timestamp, "the timestamp is kept or is the time of the fetch");
        if (fetched && stamp != input.timestamp) {
            fuzz::require(input.text.size() <= ExitDialog::kTextMaxBytes, "only a text within the cap is taken");
            for (const char* name : {"update.txt", "random.txt"})
                fuzz::require(contentOf(folder.filePath(QLatin1String(name))) == input.text,
                              "a fetched text is kept whole");
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
