#pragma once
#include "base/reporter.h"
#include <QList>
#include <deque>
#include <functional>

// A reporter for tests: records every message and question instead of showing it, and
// answers questions from a queue of prepared answers ("No" once the queue is empty).
class RecordingReporter : public Reporter {
public:
    struct Entry {
        enum class Kind { Message, Question, Choice };
        Kind kind;
        QString text;
        QString title;
        Icon icon;
        bool operator==(const Entry&) const = default;
    };

    void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None) override;
    bool ask(const QString& text, const QString& title = QString()) override;
    // Recorded with its choices after the text, one a line; answered from its own queue
    // of prepared indexes (none taken once it is empty).
    int choose(const QString& text, const QString& title, const QStringList& choices) override;

    void queueAnswer(bool yes) { answers_.push_back(yes); }
    void queueChoice(int index) { choices_.push_back(index); }
    void setDefaultAnswer(bool yes) { defaultAnswer_ = yes; }
    // Done by the player before he answers "Yes", such as making room on the disk.
    void beforeYes(std::function<void()> act) { beforeYes_ = std::move(act); }

    const QList<Entry>& entries() const { return entries_; }
    // The texts of every message and question, in order.
    QStringList texts() const;
    void clear() { entries_.clear(); }

private:
    QList<Entry> entries_;
    std::deque<bool> answers_;
    std::deque<int> choices_;
    bool defaultAnswer_ = false;
    std::function<void()> beforeYes_;
};
