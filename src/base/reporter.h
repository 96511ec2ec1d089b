#pragma once
#include <QString>

// Message boxes and yes/no questions go through this, so tests record what would be
// shown instead of blocking on a dialog.
class Reporter {
public:
    enum class Icon { None, Information, Exclamation, Critical, Question };
    virtual ~Reporter() = default;
    virtual void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None) = 0;
    // True for "Yes".
    virtual bool ask(const QString& text, const QString& title = QString()) = 0;
};
