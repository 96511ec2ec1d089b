#include "display/board_widget.h"
#include "display/key_answers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

BoardWidget::BoardWidget(BoardDisplay& display, QWidget* parent) : QWidget(parent), display_(display)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(display_.boardSize());
    // Tab only: a click on the board plays and leaves the focus where the user types.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(kBoardName);
    describeTimer_.setSingleShot(true);
    describeTimer_.setInterval(0);
    connect(&describeTimer_, &QTimer::timeout, this, &BoardWidget::describe);
    describe();
    display_.addView(this);
}

BoardWidget::~BoardWidget()
{
    display_.removeView(this);
}

QSize BoardWidget::sizeHint() const
{
    return display_.boardSize();
}

void BoardWidget::describeSoon()
{
    if (!describeTimer_.isActive())
        describeTimer_.start();
}

void BoardWidget::describe()
{
    // Set only when it changes: each change is an event a screen reader may announce.
    const QString description = describeBoard(display_.game(), display_.drawnDiceAndCube());
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    const QString name = describeBoardName(display_.game(), picked_);
    if (name != accessibleName())
        setAccessibleName(name);
}

QRect BoardWidget::pickedFrame() const
{
    // The top checker of the place: the one with the highest slot.
    const CheckerRecord* top = nullptr;
    for (const CheckerRecord& c : display_.game().blackCheckers) {
        if (picked_ != 0 && c.point == picked_ && (!top || c.slot > top->slot))
            top = &c;
    }
    if (!top)
        return {};
    return QRect(display_.placeOf(*top), QSize(display_.checkerWidth(), display_.checkerHeight())).adjusted(-2, -2, 2, 2);
}

void BoardWidget::boardChanged(const QRect& rect, bool now)
{
    describeSoon();
    // A new style brings a new board size.
    if (size() != display_.boardSize())
        setFixedSize(display_.boardSize());
    if (!isVisible())
        return;
    if (now)
        repaint(rect);
    else
        update(rect);
    // The picked place's frame follows its top checker, wherever the change was.
    if (hasFocus() && picked_ != 0)
        update();
}

void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QImage& shown = display_.shownImage();
    const QRect r = event->rect();
    p.drawImage(r.topLeft(), shown, r);
    // The picture has no focus frame of its own: the keyboard's place must show.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
        if (const QRect frame = pickedFrame(); !frame.isEmpty()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 3));
            p.drawRect(frame);
        }
    }
}

void BoardWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void BoardWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    emit pressed(display_.pressAt(event->button(), event->position()));
}

void BoardWidget::keyPressEvent(QKeyEvent* event)
{
    const std::optional<BoardKey> key = boardKeyOf(event->key(), event->modifiers());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const GameState& game = display_.game();
    const GameState before = game;
    if (const std::optional<BoardPress> press = pressOfKey(*key, picked_, game.theCubeVal == 1 || game.blackOwnsCube)) {
        emit keyPressed(*press);
    } else {
        picked_ = nextPick(game.blackCheckers, picked_, *key);
        update();
    }
    // The key's answer, said at once; the description keeps the whole board.
    const QString answer = answerOfKey(*key, before, display_.game(), picked_);
    if (!answer.isEmpty())
        emit keyAnswered(answer);
    // What the key changed is told at once, before the next key.
    describe();
}
