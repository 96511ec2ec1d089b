#pragma once
// The records' windows in the running program: the progress window of the Jellyfish
// conversion of saved logs, and the away dialog of "Toggle Away". Both belong to the
// owner window and are made on first use.
#include "dialogs/away_dialog.h"
#include "dialogs/progress_window.h"
#include "records/jellyfish_match_file.h"
#include "session/commands.h"
#include <QPointer>

class QWidget;

class RecordWindows : public AwayPrompt {
public:
    // `away` is what the away dialog asks of the server when it opens.
    RecordWindows(QWidget& owner, AwayServer away);
    // Closes the away dialog and the progress window (the program's end).
    ~RecordWindows() override;
    RecordWindows(const RecordWindows&) = delete;
    RecordWindows& operator=(const RecordWindows&) = delete;

    // What the conversion shows while it runs: the progress window with the busy cursor.
    ConversionProgress progress();
    // The progress window is on screen; asking never creates it.
    bool progressShown() const { return progress_ && progress_->isVisible(); }
    ProgressWindow* progressWindow() const { return progress_; }
    // AwayPrompt: the away dialog.
    void openAwayDialog() override;
    AwayDialog* awayDialog() const { return away_; }

private:
    QWidget& owner_;
    AwayServer awayServer_;
    QPointer<ProgressWindow> progress_;
    QPointer<AwayDialog> away_;
};
