#include "mainwindow/wheel_scroll.h"
#include <algorithm>

int wheelStep(int gridHeight, int headerRowHeight)
{
    if (headerRowHeight <= 0)
        return 0;
    return gridHeight / headerRowHeight / 5;
}

int nextTopRow(int topRow, int rowCount, int step, int rotation, const std::function<bool(int)>& rowVisible)
{
    if (step > rowCount)
        return topRow;
    while (step > 0 && !rowVisible(topRow + step))
        --step;
    if (rotation > 0)
        return std::max(1, topRow - step);
    return std::min(rowCount - 1, topRow + step);
}
