#pragma once
#include "base/reporter.h"

class QWidget;

// Shows messages and questions as modal message boxes over the given window.
class MessageBoxReporter : public Reporter {
public:
    explicit MessageBoxReporter(QWidget* parent = nullptr) : parent_(parent) {}
    void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None) override;
    bool ask(const QString& text, const QString& title = QString()) override;
    int choose(const QString& text, const QString& title, const QStringList& choices) override;

private:
    QWidget* parent_;
};
