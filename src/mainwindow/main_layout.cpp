#include "mainwindow/main_layout.h"
#include <QtGlobal>
#include <algorithm>

MainLayout layoutMainWindow(const PaneSizes& s)
{
    MainLayout l;
    const int boardWidth = s.board.width();
    l.toolbar = QRect(0, 0, boardWidth, s.toolbarHeight);
    l.board = QRect(0, s.toolbarHeight, boardWidth, s.board.height());

    // The right pane takes the width left of the board and nine tenths of the height.
    const int paneWidth = std::max(0, s.client.width() - boardWidth);
    const int paneHeight = qRound(0.9 * s.client.height());
    l.rightPane = QRect(s.client.width() - paneWidth, 0, paneWidth, paneHeight);
    l.listWidth = qRound(0.9 * paneWidth);
    const int textWidth = qRound(0.95 * paneWidth);
    const int textLeft = (paneWidth - textWidth) / 2;
    const int textHeight = std::max(0, qRound(paneHeight / 2.0 - 1.15 * s.typingFrameHeight));
    l.shouts = QRect(textLeft, s.shoutsTop, textWidth, textHeight);
    const int terminalTop = s.shoutsTop + textHeight + s.typingFrameHeight;
    l.terminal = QRect(textLeft, terminalTop, textWidth, textHeight);
    l.typingFrame = QRect(textLeft, terminalTop - s.typingFrameHeight, textWidth, s.typingFrameHeight);
    l.countsTop = terminalTop + textHeight;

    // The lower panel fills what is left under the board.
    const int panelTop = s.toolbarHeight + s.board.height();
    const int panelHeight = std::max(0, s.client.height() - s.board.height() - s.toolbarHeight);
    l.lowerPanel = QRect(0, panelTop, boardWidth, panelHeight);
    const int kibitzWidth = qRound(0.47 * boardWidth);
    const int outputHeight = std::max(0, panelHeight - s.kibitzInputHeight);
    l.kibitzOutput = QRect(0, 0, kibitzWidth, outputHeight);
    l.kibitzInput = QRect(0, outputHeight, kibitzWidth, s.kibitzInputHeight);
    l.statusTop = outputHeight + s.kibitzInputHeight / 2;
    return l;
}

QSize minimumClientSize(const PaneSizes& sizes, const PaneNeeds& needs)
{
    // The rules share the room out in proportions and rounded pixels, so the smallest
    // size is found by walking up from a bound below it; each step only grows a pane.
    constexpr int kLimit = 1 << 15;
    const int boardWidth = sizes.board.width();
    int width = std::max(boardWidth, needs.toolbarWidth);
    while (width < kLimit && qRound(0.95 * (width - boardWidth)) < needs.counts.width())
        ++width;
    const int lowest = sizes.toolbarHeight + sizes.board.height() + needs.lowerPanelHeight;
    PaneSizes s = sizes;
    int height = lowest;
    for (; height < kLimit; ++height) {
        s.client = QSize(width, height);
        const MainLayout l = layoutMainWindow(s);
        // The counts stand inside the right pane, which starts under the toolbar strip.
        const int countsBottom = l.countsTop + needs.counts.height();
        const bool countsFit = countsBottom <= l.rightPane.height() && sizes.toolbarHeight + countsBottom <= height;
        if (countsFit && l.shouts.height() >= needs.textPaneHeight)
            break;
    }
    // Counts taller than the room the rules leave under the server pane never fit; the
    // other needs still hold.
    return {width, height < kLimit ? height : lowest};
}

LabelLefts placeNameLabels(int w, const LabelWidths& widths)
{
    LabelLefts l;
    l.player1 = qRound(0.5 * w + 20);
    l.player2 = w - widths.player2 - widths.player2 / 2;
    l.scoreWidth = widths.pips;
    l.score1 = l.player1 + widths.player1 / 2 - l.scoreWidth / 2;
    l.score2 = l.player2 + widths.player2 / 2 - l.scoreWidth / 2;
    l.pipb = l.score1;
    l.pipw = l.score2;
    l.match = l.score1 + (l.score2 - l.score1) / 2;
    l.status = l.match + widths.match / 2 - widths.status / 2;
    return l;
}
