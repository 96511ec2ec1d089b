#include "support/recording_reporter.h"
#include <QStringList>

void RecordingReporter::message(const QString& text, const QString& title, Icon icon)
{
    entries_.append({Entry::Kind::Message, text, title, icon});
}

bool RecordingReporter::ask(const QString& text, const QString& title)
{
    entries_.append({Entry::Kind::Question, text, title, Icon::Question});
    bool answer = defaultAnswer_;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    if (answer && beforeYes_)
        beforeYes_();
    return answer;
}

QStringList RecordingReporter::texts() const
{
    QStringList result;
    for (const Entry& entry : entries_)
        result.append(entry.text);
    return result;
}
