#pragma once
// What the game announces to the rooms that follow it. The match owns one (Match::events)
// and every playing object emits through it.
//
// Connect with Qt::DirectConnection only: a receiver runs inside the emit, before the
// game takes its next step, exactly as if the game had called it. Offline play depends on
// that order (the line it builds must be read before it goes on). A receiver that may die
// before the match disconnects itself in its destructor.
#include <QObject>
#include <QString>

class MatchEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A line built for offline play or a replay, to be read as the server sends it.
    void lineBuilt(const QString& line);
};
