#pragma once
#include <QString>
#include <QStringList>

// Message boxes and yes/no questions go through this, so tests record what would be
// shown instead of blocking on a dialog.
class Reporter {
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    virtual ~Reporter() = default;
    virtual void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None) = 0;
    // True for "Yes".
    virtual bool ask(const QString& text, const QString& title = QString()) = 0;
    // One of several answers, each a button, the first the default: the index of the one
    // taken, or -1 when none is (Cancel, Esc). A reporter that shows no choices takes none.
    virtual int choose(const QString& text, const QString& title, const QStringList& choices)
    {
        Q_UNUSED(text);
        Q_UNUSED(title);
        Q_UNUSED(choices);
        return -1;
    }
};
