#pragma once
// Where the main window's panes go, in pixels of its client area. The board's size is
// fixed by the board style; the rest of the window is shared out around it:
//   toolbar strip above the board, the lower panel (kibitz pane, names, scores, pips,
//   status line) under it, and the right pane (shouts, typing frame, server pane,
//   player counts) docked at the right edge.
#include <QRect>
#include <QSize>

struct PaneSizes {
    QSize client;
    QSize board;
    int toolbarHeight = 0;
    int typingFrameHeight = 0;   // between the shouts pane and the server pane
    int kibitzInputHeight = 0;   // the typing row under the kibitz output
    int shoutsTop = 0;           // the shouts pane's top inside the right pane; never moves
};

struct MainLayout {
    QRect toolbar;
    QRect board;
    QRect lowerPanel;
    QRect rightPane;
    // Inside the right pane
    QRect shouts;
    QRect typingFrame;
    QRect terminal;
    int countsTop = 0;
    int listWidth = 0;
    // Inside the lower panel
    QRect kibitzOutput;
    QRect kibitzInput;
    int statusTop = 0;
};

MainLayout layoutMainWindow(const PaneSizes& sizes);

// What the panes' controls need to be shown whole, pixels.
struct PaneNeeds {
    int toolbarWidth = 0;       // the toolbar's buttons side by side
    QSize counts;               // the player counts under the server pane
    int textPaneHeight = 0;     // the least height of a text pane
    int lowerPanelHeight = 0;   // names, scores, pips and the status line under the board
};

// The smallest client area in which the layout above gives every control its need:
// the toolbar and the counts their width, the shouts and server panes their height,
// the counts room under the server pane inside the right pane (which the window
// places under the toolbar), the lower panel its height.
QSize minimumClientSize(const PaneSizes& sizes, const PaneNeeds& needs);

// The name, score, pip and match labels of the lower panel, by their widths; W is the
// board's inner width. The lefts follow the players' names.
struct LabelWidths {
    int player1 = 0, player2 = 0, pips = 0, match = 0, status = 0;
};
struct LabelLefts {
    int player1 = 0, player2 = 0, score1 = 0, score2 = 0, scoreWidth = 0, pipb = 0, pipw = 0, match = 0, status = 0;
};
LabelLefts placeNameLabels(int boardWidth, const LabelWidths& widths);
