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

int RecordingReporter::choose(const QString& text, const QString& title, const QStringList& choices)
{
    entries_.append({Entry::Kind::Choice, (QStringList(text) + choices).join(u'\n'), title, Icon::Question});
    if (choices_.empty())
        return -1;
    const int index = choices_.front();
    choices_.pop_front();
    return index;
}

QStringList RecordingReporter::texts() const
{
    QStringList result;
    for (const Entry& entry : entries_)
        result.append(entry.text);
    return result;
}
