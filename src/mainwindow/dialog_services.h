#pragma once
// What the main window asks of the preferences and dialogs subsystem. Until that
// subsystem is built, NullDialogServices stands in: no exit dialog shows.
class DialogServices {
public:
    virtual ~DialogServices() = default;
    // Loads the exit dialog, which decides itself whether it shows. True when it shows;
    // the program then lives on until the user closes it.
    virtual bool showExitDialog() = 0;
    // Closes the about, update-check, away, preferences and progress windows.
    virtual void closeDialogs() = 0;
};

class NullDialogServices : public DialogServices {
public:
    bool showExitDialog() override { return false; }
    void closeDialogs() override {}
};
