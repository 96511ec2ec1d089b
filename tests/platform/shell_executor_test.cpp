#include "support/recording_shell_executor.h"
#include "platform/shell_executor.h"
#include <QDesktopServices>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's programs: catches what openUrl would hand to them.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
    Q_INVOKABLE void open(const QUrl& url) { urls.append(url); }
};

TEST(ShellTarget, WebAddressesStayFilesBecomeFileAddresses)
{
    const struct {
        QString given;
        QUrl expected;
    } cases[] = {
        {"http://www.fibs.com/", QUrl("http://www.fibs.com/")},
        {"https://example.org/help?x=1", QUrl("https://example.org/help?x=1")},
        {"mailto:someone@example.org", QUrl("mailto:someone@example.org")},
        {"/home/u/Documents/brenvoke/friends.txt", QUrl::fromLocalFile("/home/u/Documents/brenvoke/friends.txt")},
        {"/tmp/a file with blanks.txt", QUrl::fromLocalFile("/tmp/a file with blanks.txt")},
        {"notes.txt", QUrl::fromLocalFile(QDir::current().absoluteFilePath("notes.txt"))},
        {"odd:name.txt", QUrl::fromLocalFile(QDir::current().absoluteFilePath("odd:name.txt"))},
        {"", QUrl()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.toStdString());
        EXPECT_EQ(shellTargetUrl(c.given), c.expected);
    }
}

TEST(DesktopShellExecutorTest, HandsTheAddressToTheDesktop)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    DesktopShellExecutor shell;
    EXPECT_TRUE(shell.runShellExecute("https://example.org/"));
    EXPECT_TRUE(shell.runShellExecute("/tmp/brenvoke/kibitz.txt"));
    EXPECT_FALSE(shell.runShellExecute(""));
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.urls, (QList<QUrl>{QUrl("https://example.org/"), QUrl::fromLocalFile("/tmp/brenvoke/kibitz.txt")}));
}

TEST(RecordingShellExecutorFake, RecordsWhatWouldOpen)
{
    RecordingShellExecutor shell;
    shell.runShellExecute("http://www.fibs.com/");
    EXPECT_EQ(shell.opened(), QStringList{"http://www.fibs.com/"});
}

} // namespace

#include "shell_executor_test.moc"
