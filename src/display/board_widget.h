#pragma once
// A screen of the drawn board: shows the display's visible picture at its own pixel
// size and hands presses on it to whoever plays the board. For a screen reader it is
// named and described in words (display/board_description.h); Tab reaches it, so the
// description of the board in view is read, again at each change. With the focus it
// takes the board's keys (display/board_keys.h): the arrow keys pick a place of the
// local side, framed on the picture and told in the board's name, and the other keys
// are handed on as the presses they stand for.
#include "display/board_display.h"
#include "display/board_keys.h"

#include <QTimer>
#include <QWidget>

class BoardWidget : public QWidget, public BoardPictureView {
    Q_OBJECT
public:
    explicit BoardWidget(BoardDisplay& display, QWidget* parent = nullptr);
    ~BoardWidget() override;

    void boardChanged(const QRect& rect, bool now) override;
    QSize sizeHint() const override;
    // The description follows the game at the next turn of the event loop: once for
    // all the changes of one turn, never between the frames of a glide.
    void describeSoon();
    // The local side's place the keyboard picked (checkers.h numbering); 0 none.
    int picked() const { return picked_; }

signals:
    // A mouse press on the board, as what lies under the pointer (BoardDisplay::pressAt).
    void pressed(const BoardPress& press);
    // A key that presses on a board place, as the press it stands for.
    void keyPressed(const BoardPress& press);
    // What a board key did or why it could do nothing, for a screen reader to say now.
    void keyAnswered(const QString& answer);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describe();
    // Where the frame around the picked place's top checker is drawn; empty for none.
    QRect pickedFrame() const;

    BoardDisplay& display_;
    QTimer describeTimer_;
    int picked_ = 0;
};
