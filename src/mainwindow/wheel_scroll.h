#pragma once
// How far one turn of the mouse wheel scrolls a player grid: a fifth of the rows that
// fit into it, whatever the turn's size. Rows are numbered as the grid numbers them:
// row 0 is the header row, rows 1 to rowCount - 1 hold players.
#include <functional>

// The rows a turn moves: the grid's height over the header row's height, over 5.
int wheelStep(int gridHeight, int headerRowHeight);

// The grid's new top row. rotation > 0 is a turn away from the user (towards the top).
// rowVisible tells whether a row can be seen from the current top row; the step shrinks
// until the row it would reach is visible.
int nextTopRow(int topRow, int rowCount, int step, int rotation, const std::function<bool(int)>& rowVisible);
