#pragma once
// The progress window: a small frameless window above all others with a blue bar that
// grows from 0 to 100 percent while a long task runs. It never takes the focus.
#include <QWidget>

class QLabel;

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the window at the centre of the screen with the task's name below the bar.
    void showTask(const QString& task);
    // The bar, percent clamped to 0..100; drawn at once.
    void showProgress(int percent);
    // The bar's full width, pixels: the frame's inside.
    int fullBarWidth() const;
    int barWidth() const;

private:
    QWidget* frame_ = nullptr;
    QWidget* bar_ = nullptr;
    QLabel* task_ = nullptr;
};
