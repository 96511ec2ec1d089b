#pragma once
// The running program's main player grid, and where a player's row is in it.
#include "lobby/player_grid.h"
#include "lobby/player_list.h"
#include "mainwindow/main_window.h"

inline PlayerGrid* mainPlayerGrid(MainWindow& window)
{
    return window.findChild<QWidget*>("picListView")->findChild<PlayerGrid*>();
}

// The centre of the player's name cell, in the grid's viewport; (-1, -1) when he has no row.
inline QPoint nameCellOf(const PlayerGrid* grid, const char* name)
{
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, PlayerList::Name);
        if (index.data().toString() == QLatin1String(name))
            return grid->visualRect(index).center();
    }
    return {-1, -1};
}
