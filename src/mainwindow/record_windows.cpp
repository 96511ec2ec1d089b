#include "mainwindow/record_windows.h"
#include <QApplication>
#include <QTimer>

namespace {
constexpr int kProgressLingerMs = 100;
} // namespace

RecordWindows::RecordWindows(QWidget& owner, AwayServer away)
    : owner_(owner)
    , awayServer_(std::move(away))
{
}

RecordWindows::~RecordWindows()
{
    delete away_.data();
    delete progress_.data();
}

ConversionProgress RecordWindows::progress()
{
    return ConversionProgress{
        [this](const QString& task) {
            if (!progress_)
                progress_ = new ProgressWindow(&owner_);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            progress_->showTask(task);
        },
        [this](int percent) {
            if (progress_)
                progress_->showProgress(percent);
        },
        [this] {
            QApplication::restoreOverrideCursor();
            if (!progress_)
                return;
            // Left on screen a moment, so the finished bar is seen.
            QTimer::singleShot(kProgressLingerMs, progress_.data(), [p = progress_] {
                if (p)
                    p->hide();
            });
        }};
}

void RecordWindows::openAwayDialog()
{
    if (away_) {
        away_->raise();
        return;
    }
    away_ = new AwayDialog(awayServer_, &owner_);
    away_->show();
}
