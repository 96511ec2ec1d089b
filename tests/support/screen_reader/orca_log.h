#pragma once
// What Orca said, read from its debug log while it runs (tests/support/
// run_screen_reader_tests.sh names the log in BRENVOKE_ORCA_LOG): each "SPEECH OUTPUT"
// line is one utterance.
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

class OrcaLog {
public:
    // The log of the Orca this test runs beside; empty when none runs.
    static QString path() { return qEnvironmentVariable("BRENVOKE_ORCA_LOG"); }

    // Waits until Orca has said something containing `words` since the last utterance
    // found, the event loop running meanwhile; Orca is slow on a loaded machine.
    bool waitFor(const QString& words, int timeoutMs = 90000)
    {
        return QTest::qWaitFor([&] { return find(words); }, timeoutMs);
    }
    // Everything Orca said so far, for a failure's message.
    QStringList spoken()
    {
        read();
        return utterances_;
    }

private:
    bool find(const QString& words)
    {
        read();
        for (qsizetype i = next_; i < utterances_.size(); ++i) {
            if (utterances_[i].contains(words)) {
                next_ = i + 1;
                return true;
            }
        }
        return false;
    }
    void read()
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return;
        file.seek(offset_);
        static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*)'\\{"));
        while (!file.atEnd()) {
            const QByteArray bytes = file.readLine();
            if (!bytes.endsWith('\n'))
                break;   // Orca is still writing it
            offset_ = file.pos();
            const QString line = QString::fromUtf8(bytes);
            if (const QRegularExpressionMatch m = speech.match(line); m.hasMatch())
                utterances_ << m.captured(1);
        }
    }

    qint64 offset_ = 0;
    QStringList utterances_;
    qsizetype next_ = 0;
};
