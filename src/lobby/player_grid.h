#pragma once
// One player grid: a view of the player list through its sorting proxy. The main
// window's player view and the full-screen window each hold one; both show the same
// rows in the same order, but for the ready rows a Refresh takes out of the main grid
// (player_view.h). Column widths are fractions of the grid's width; the
// statusRating column, which only orders the rows, is not among them.
//
// A header click asks for a sort; a double click or a right press acts on the player
// under the mouse only: never on the header, on empty space or on a row selected
// earlier. The Menu key or Shift+F10 asks for the menu of the selected row's player.
#include "lobby/player_view.h"
#include <QTableView>

class PlayerList;
class PlayerSort;

class PlayerGrid : public QTableView {
    Q_OBJECT
public:
    PlayerGrid(PlayerSort& sort, const PlayerList& list, PlayerView::Rows rows, QWidget* parent = nullptr);

    // The player row under a point of the viewport, -1 when there is none (in the
    // player list's rows).
    int playerRowAt(const QPoint& viewportPoint) const;

signals:
    void headerClicked(int column);
    // listRow: the row in the player list, not in this view's order.
    void playerDoubleClicked(int listRow);
    // A right press on a player, or the menu key on the selected one: his menu opens at
    // globalPos.
    void playerMenuAsked(int listRow, const QPoint& globalPos);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyWidths();
    void askMenuOfSelectedRow();

    PlayerView* view_;
};
