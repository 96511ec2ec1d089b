#pragma once
// A screen of the drawn board: shows the display's visible picture at its own pixel
// size and hands presses on it to whoever plays the board. For a screen reader it is
// named and described in words (display/board_description.h); Tab reaches it, so the
// description of the board in view is read, again at each change.
#include "display/board_display.h"

#include <QTimer>
#include <QWidget>

class BoardWidget : public QWidget, public BoardScreen {
    Q_OBJECT
public:
    explicit BoardWidget(BoardDisplay& display, QWidget* parent = nullptr);
    ~BoardWidget() override;

    void boardChanged(const QRect& rect, bool now) override;
    QSize sizeHint() const override;
    // The description follows the game at the next turn of the event loop: once for
    // all the changes of one turn, never between the frames of a glide.
    void describeSoon();

signals:
    // A press on the board, in pixels of the board picture.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describe();

    BoardDisplay& display_;
    QTimer describeTimer_;
};
