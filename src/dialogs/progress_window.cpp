/*
 * Builds a small frameless window that stays on top: a caption, a gray-bordered frame holding a
 * blue bar, and a task label below. showTask sets the label, empties the bar, puts the window's
 * top-left corner at the middle of the primary screen and shows it. showProgress then widens the
 * bar as the caller's work goes on.
 */
#include "dialogs/progress_window.h"
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
const QString kOneMoment = QStringLiteral("One moment please...");
// Design sizes at 15 twips a pixel.
constexpr QSize kWindow(166, 85);
constexpr QRect kUpperText(10, 8, 143, 15);
constexpr QRect kFrame(8, 34, 150, 16);
constexpr QRect kLowerText(13, 60, 143, 15);
} // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmsave"));
    // The window is shown without being activated and takes no focus, so keys keep going to the
    // window the task runs from.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(kWindow);
    // The border rule draws on a plain QWidget only when WA_StyledBackground is set, which the
    // next line does.
    setStyleSheet(QStringLiteral("#frmsave { border: 2px solid black; }"));
    setAttribute(Qt::WA_StyledBackground);
    auto* upper = new QLabel(kOneMoment, this);
    upper->setObjectName(QStringLiteral("Label1"));
    upper->setAlignment(Qt::AlignCenter);
    upper->setGeometry(kUpperText);
    frame_ = new QWidget(this);
    frame_->setObjectName(QStringLiteral("Picture1"));
    frame_->setGeometry(kFrame);
    frame_->setAttribute(Qt::WA_StyledBackground);
    frame_->setStyleSheet(QStringLiteral("#Picture1 { border: 1px solid gray; }"));
    bar_ = new QWidget(frame_);
    bar_->setObjectName(QStringLiteral("Picture2"));
    bar_->setAutoFillBackground(true);
    QPalette blue = bar_->palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    bar_->setPalette(blue);
    // The bar starts empty, one pixel in from each border edge, so it is 14 pixels high inside the
    // 16-pixel frame.
    bar_->setGeometry(1, 1, 0, kFrame.height() - 2);
    task_ = new QLabel(kOneMoment, this);
    task_->setObjectName(QStringLiteral("Label2"));
    // The task names files.
    task_->setTextFormat(Qt::PlainText);
    task_->setAlignment(Qt::AlignCenter);
    task_->setGeometry(kLowerText);
}

int ProgressWindow::fullBarWidth() const
{
    // The 150-pixel frame less its two border pixels gives 148.
    return frame_->width() - 2;
}

int ProgressWindow::barWidth() const
{
    return bar_->width();
}

void ProgressWindow::showTask(const QString& task)
{
    task_->setText(task);
    showProgress(0);
    // With no primary screen the window stays where it last was.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + area.width() / 2, area.top() + area.height() / 2);
    }
    show();
    raise();
}

void ProgressWindow::showProgress(int percent)
{
    // With a 148-pixel bar, 50 percent gives 74 and 33 gives 4884 / 100 = 48, truncated. A value
    // of 150 is clamped to 100 and fills all 148 pixels.
    const int clamped = std::clamp(percent, 0, 100);
    bar_->resize(fullBarWidth() * clamped / 100, bar_->height());
    // Drawn now, without letting other events run in the middle of the caller's work.
    if (isVisible())
        repaint();
}
