#pragma once
// Holds the user's input back while the program waits inside a handler (for the engine),
// and lets the window go on handling everything else, the window manager's close
// request among it: Qt counts that request as input, so a wait that handles no input
// at all keeps the window open until the wait ends.
//
// While held, clicks, keys, the wheel, context menus and shortcuts wait: they are kept
// in their order and handed on, in that order, once the hold ends. The menus still
// open, so that an item marked to run at once (the Game menu's Exit) can be chosen;
// any other item chosen meanwhile runs once the hold ends, like a click. A modal window
// opened meanwhile (a message box) takes its clicks and keys. Holds nest: the input
// goes on at the end of the outermost one.
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QAction;
class QMenu;

class InputHold : public QObject {
    Q_OBJECT
public:
    InputHold() = default;
    ~InputHold() override;
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void hold();
    void release();
    bool held() const { return depth_ > 0; }
    // Marks an action that runs at once also while input is held.
    static void runAtOnce(QAction& action);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Waiting {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;   // empty: trigger the action
        QPointer<QAction> action;
    };
    // A choice in an open menu: runs now when it may, else waits; the menus close.
    bool menuChoice(QMenu& menu, QAction* action);
    void keep(QObject* receiver, const QEvent& event);

    int depth_ = 0;
    std::vector<Waiting> waiting_;
};
