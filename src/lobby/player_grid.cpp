#include "lobby/player_grid.h"
#include "lobby/menu_key.h"
#include "lobby/player_icons.h"
#include "lobby/player_list.h"
#include "lobby/player_sort.h"
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>
#include <array>

namespace {

// What a screen reader calls the grid, and what it shows.
const QString kGridName = QStringLiteral("Player List");
const QString kGridDescription = QStringLiteral(
    "Everyone logged on to the server: status, name, rating, experience, friend, location, client and host. "
    "The Menu key or Shift+F10 opens the selected player's menu.");

// The share of the grid's width of columns 0 to 8.
constexpr std::array<double, 9> kWidths{0.03, 0.18, 0.10, 0.10, 0.07, 0.16, 0.10, 0.10, 0.25};

} // namespace

PlayerGrid::PlayerGrid(PlayerSort& sort, const PlayerList& list, PlayerView::Rows rows, QWidget* parent)
    : QTableView(parent), view_(new PlayerView(sort, list, rows, this))
{
    setObjectName(QStringLiteral("MSFlexGrid1"));
    setAccessibleName(kGridName);
    setAccessibleDescription(kGridDescription);
    setModel(view_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    setIconSize(QSize(kPlayerPictureSize, kPlayerPictureSize));
    // The columns take 1.09 of the width: the host column can be scrolled to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(kPlayerPictureSize + 4);
    // The cells stand on the picture of the pane that holds the grid (the style's
    // player-list background, light, so dark text reads on it).
    viewport()->setAutoFillBackground(false);
    QPalette cells = palette();
    cells.setColor(QPalette::Text, Qt::black);
    setPalette(cells);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &PlayerGrid::headerClicked);
}

int PlayerGrid::playerRowAt(const QPoint& viewportPoint) const
{
    const QModelIndex at = indexAt(viewportPoint);
    return view_->listRow(at);
}

void PlayerGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    applyWidths();
}

void PlayerGrid::applyWidths()
{
    const int width = viewport()->width();
    for (std::size_t c = 0; c < kWidths.size(); ++c) {
        const int column = static_cast<int>(c);
        // A column is never narrower than its header's caption: a narrow grid shows
        // "Experience" whole and lets the last columns be scrolled to instead.
        const int caption = isColumnHidden(column) ? 0 : horizontalHeader()->sectionSizeHint(column);
        setColumnWidth(column, std::max({kPlayerPictureSize + 4, caption, qRound(kWidths[c] * width)}));
    }
}

void PlayerGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const int row = playerRowAt(at);
    if (row < 0)
        return;
    selectRow(indexAt(at).row());
    emit playerMenuAsked(row, event->globalPosition().toPoint());
}

void PlayerGrid::keyPressEvent(QKeyEvent* event)
{
    if (!isMenuKeyPress(event)) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    askMenuOfSelectedRow();
}

void PlayerGrid::contextMenuEvent(QContextMenuEvent* event)
{
    if (isKeyboardMenuRequest(event)) {
        event->accept();
        askMenuOfSelectedRow();
        return;
    }
    QTableView::contextMenuEvent(event);
}

// The menu opens on the row's name, brought into view first.
void PlayerGrid::askMenuOfSelectedRow()
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows(PlayerList::Name) : QModelIndexList();
    if (rows.isEmpty())
        return;
    const QModelIndex name = rows.constFirst();
    scrollTo(name);
    emit playerMenuAsked(view_->listRow(name), viewport()->mapToGlobal(visualRect(name).center()));
}

void PlayerGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int row = event->button() == Qt::LeftButton ? playerRowAt(event->position().toPoint()) : -1;
    if (row >= 0)
        emit playerDoubleClicked(row);
    event->accept();
}
