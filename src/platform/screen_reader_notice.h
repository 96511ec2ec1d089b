#pragma once
// What a screen reader must say at once, without the focus moving: a notice shown in a
// status bar of its own. Orca 43 with Qt 6.4's bridge speaks neither a changed name nor
// a changed description (it calls them bad content), but it does speak a notification
// when it is shown, and one inside a status bar without the word "notification". So
// each text is shown anew as such a notice; the widgets are one pixel and draw nothing.
//
// Texts said within a quarter second of each other are said as one notice, in order
// (GnuBG's roll, its move and your next roll): a second notice would cut the first short,
// or Orca would drop the first unread.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class ScreenReaderNotice : public QWidget {
    Q_OBJECT
public:
    explicit ScreenReaderNotice(QWidget* parent = nullptr);

    // Has `text` said; an empty text says nothing. The notice shows the texts without
    // their closing full stops, joined by ". ".
    void say(const QString& text);
    // The last notice shown, as the screen reader reads it.
    QString shown() const;

signals:
    // A notice was shown with `text`.
    void noticeShown(const QString& text);

private:
    void show_();

    QWidget* line_;       // the notice; the widget itself is its status bar
    QStringList waiting_;   // said since the last notice was shown, without a closing stop
    QString shown_;
    QTimer soon_;
};
