#include "http_responder.h"
#include "support/fake_web_access.h"
#include "platform/http_web_access.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// An address on this machine where nobody listens.
QString closedPortAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1/x").arg(probe.serverPort());
}

class HttpWebAccessTest : public ::testing::Test {
protected:
    QByteArray contentOf(const QString& name)
    {
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder_;
    HttpResponder server_;
    HttpWebAccess web_{1000};  // the silent path waits this long
};

TEST_F(HttpWebAccessTest, DownloadsTheBodyIntoTheFileReplacingWhatWasThere)
{
    const QByteArray body = QByteArray(300000, 'x') + "end";
    server_.answer("/updates/brenvoke", 200, body);
    writeFile("new", "old content");
    const DownloadResult result = web_.downloadFile(server_.url("/updates/brenvoke"), folder_.filePath("new"));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(contentOf("new"), body);
    EXPECT_EQ(server_.requests(), QList<QByteArray>{"GET /updates/brenvoke"});
}

TEST_F(HttpWebAccessTest, FollowsARedirect)
{
    server_.redirect("/updates/latest.txt", "/moved/latest.txt");
    server_.answer("/moved/latest.txt", 200, "5.0.51");
    EXPECT_TRUE(web_.downloadFile(server_.url("/updates/latest.txt"), folder_.filePath("latest.txt")).ok);
    EXPECT_EQ(contentOf("latest.txt"), "5.0.51");
}

TEST_F(HttpWebAccessTest, FailuresLeaveTheFileAsItWas)
{
    server_.answer("/missing", 404, "<html>not found</html>");
    server_.answer("/broken", 500, "oops");
    const QString closedPort = closedPortAddress();
    const struct {
        const char* what;
        QString address;
    } cases[] = {
        {"not found", server_.url("/missing")},
        {"server error", server_.url("/broken")},
        {"no answer at all", server_.url("/silent")},
        {"nobody listening", closedPort},
        {"not a web address", "/etc/passwd"},
        {"empty address", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("keep", "previous");
        const DownloadResult result = web_.downloadFile(c.address, folder_.filePath("keep"));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(contentOf("keep"), "previous");
    }
}

TEST_F(HttpWebAccessTest, DownloadIntoAFolderThatDoesNotExistFails)
{
    server_.answer("/file", 200, "data");
    const DownloadResult result = web_.downloadFile(server_.url("/file"), folder_.filePath("no/such/folder/file"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("no/such/folder")) << result.error.toStdString();
}

TEST_F(HttpWebAccessTest, InternetConnectionIsAnyAnswerOfTheServer)
{
    server_.answer("/", 200, "hello");
    server_.answer("/missing", 404, "");
    EXPECT_TRUE(web_.checkInternetConnection(server_.url("/")));
    EXPECT_TRUE(web_.checkInternetConnection(server_.url("/missing")));
    EXPECT_EQ(server_.requests().value(0), "HEAD /");
    EXPECT_FALSE(web_.checkInternetConnection(server_.url("/silent")));
    EXPECT_FALSE(web_.checkInternetConnection("not an address"));
}

// Runs a started download to its end and gives its outcome.
DownloadResult runToEnd(WebTransfer& transfer, QList<qint64>* progress = nullptr)
{
    std::optional<DownloadResult> outcome;
    QObject::connect(&transfer, &WebTransfer::finished, [&](const DownloadResult& r) { outcome = r; });
    if (progress)
        QObject::connect(&transfer, &WebTransfer::progress, [progress](qint64 received, qint64) { *progress << received; });
    QElapsedTimer clock;
    clock.start();
    while (!outcome && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return outcome.value_or(DownloadResult{false, "never ended"});
}

TEST_F(HttpWebAccessTest, StartedDownloadStreamsIntoTheSinkWithProgress)
{
    const QByteArray body = QByteArray(300000, 'y') + "end";
    server_.answer("/updates/brenvoke", 200, body);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QList<qint64> progress;
    WebTransferPtr transfer = web_.startDownload(server_.url("/updates/brenvoke"), sink, body.size());
    const DownloadResult result = runToEnd(*transfer, &progress);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(sink.data(), body);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), body.size());
}

TEST_F(HttpWebAccessTest, StartedDownloadFailuresSayWhetherTheServerAnswered)
{
    server_.answer("/big", 200, QByteArray(5000, 'x'));
    server_.answer("/missing", 404, "<html>not found</html>");
    const QString closedPort = closedPortAddress();
    const struct {
        const char* what;
        QString address;
        bool unreachable;
        bool tooLarge;
    } cases[] = {
        {"longer than allowed", server_.url("/big"), false, true},
        {"not found", server_.url("/missing"), false, false},
        {"nobody listening", closedPort, true, false},
        {"no answer at all", server_.url("/silent"), true, false},
        {"not a web address", "/etc/passwd", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        WebTransferPtr transfer = web_.startDownload(c.address, sink, 1000);
        const DownloadResult result = runToEnd(*transfer);
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(result.unreachable, c.unreachable);
        EXPECT_EQ(result.tooLarge, c.tooLarge);
        EXPECT_LE(sink.data().size(), 1000);
    }
}

TEST_F(HttpWebAccessTest, AnAbortedDownloadReportsNothing)
{
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    WebTransferPtr transfer = web_.startDownload(server_.url("/silent"), sink, 1000);
    bool finished = false;
    QObject::connect(transfer.get(), &WebTransfer::finished, [&] { finished = true; });
    transfer->abort();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(finished);
}

TEST(FakeWebAccessFake, ServesPreparedFilesAndRecordsRequests)
{
    QTemporaryDir folder;
    FakeWebAccess web;
    web.serve("http://example.invalid/tips.txt", "tip");
    EXPECT_TRUE(web.downloadFile("http://example.invalid/tips.txt", folder.filePath("tips.txt")).ok);
    EXPECT_FALSE(web.downloadFile("http://example.invalid/other", folder.filePath("other")).ok);
    EXPECT_TRUE(web.checkInternetConnection("http://example.invalid/"));
    web.setOnline(false);
    EXPECT_FALSE(web.checkInternetConnection("http://example.invalid/"));
    EXPECT_FALSE(web.downloadFile("http://example.invalid/tips.txt", folder.filePath("tips.txt")).ok);
    EXPECT_EQ(web.requests().size(), 5);
    QFile file(folder.filePath("tips.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "tip");
}

} // namespace
