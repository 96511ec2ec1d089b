#pragma once
// A screen of the drawn board: shows the display's visible picture at its own pixel
// size and hands presses on it to whoever plays the board.
#include "display/board_display.h"

#include <QWidget>

class BoardWidget : public QWidget, public BoardScreen {
    Q_OBJECT
public:
    explicit BoardWidget(BoardDisplay& display, QWidget* parent = nullptr);
    ~BoardWidget() override;

    void boardChanged(const QRect& rect, bool now) override;
    QSize sizeHint() const override;

signals:
    // A press on the board, in pixels of the board picture.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    BoardDisplay& display_;
};
