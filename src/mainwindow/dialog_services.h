#pragma once
// What the main window asks of the preferences and dialogs subsystem.
class DialogServices {
public:
    virtual ~DialogServices() = default;
    // Loads the exit dialog, which decides itself whether it shows. True when it shows;
    // the program then lives on until the user closes it.
    virtual bool showExitDialog() = 0;
    // Closes the about, update-check, away, preferences and progress windows.
    virtual void closeDialogs() = 0;
};
