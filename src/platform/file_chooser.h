#pragma once
// Choosing a file to open or to save, as the platform's file dialog does. Tests hand
// in a chooser of their own. An empty result means the user cancelled.
#include <QString>

struct FileChoice {
    QString title;
    QString folder;     // where the dialog starts
    QString fileName;   // the name preset in the dialog's name box
    QString filter;     // "Log Files (*.log)|*.log": description and pattern
    // Added to a saved name typed without one ("mypos" becomes "mypos.pos"), so the
    // file is found again by the filter that opens it; empty adds nothing.
    QString defaultSuffix = {};
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen existing file, or an empty text.
    virtual QString chooseOpen(const FileChoice& choice) = 0;
    // The chosen file to write (the dialog asks before an existing file is replaced),
    // or an empty text.
    virtual QString chooseSave(const FileChoice& choice) = 0;
};

// The platform's own dialog.
class DialogFileChooser : public FileChooser {
public:
    QString chooseOpen(const FileChoice& choice) override;
    QString chooseSave(const FileChoice& choice) override;
};

// "Log Files (*.log)|*.log" as Qt writes a filter: "Log Files (*.log)".
QString qtFilterOf(const QString& filter);
