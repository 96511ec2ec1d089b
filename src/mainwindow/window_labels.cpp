#include "mainwindow/window_labels.h"
#include "base/settings.h"
#include "display/board_description.h"
#include "game/game_labels.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/status_line.h"
#include "platform/spoken_text.h"
#include "platform/style_conversion.h"
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <optional>

namespace {

const QString kChanceOf = QStringLiteral("Chance to win of ");
constexpr int labelRowHeight = 22;

// The counters under the server pane: their caption and what a screen reader says they count.
struct CounterSpec {
    WindowLabel label;
    const char* caption;
    const char* counts;
};
constexpr CounterSpec counters[] = {
    {WindowLabel::AllPlayers, "Total Players", "Players logged on to the server"},
    {WindowLabel::ReadyPlayers, "Ready to play", "Players ready to play"},
    {WindowLabel::Friends, "Friends", "Friends logged on to the server"},
};

// The labels of names, scores and pips, and the settings that style them.
struct LabelFont {
    std::optional<WindowLabel> labels[2];
    QString Settings::*font;
    qint32 Settings::*colour;
    float Settings::*size;
};
const LabelFont labelFonts[] = {
    {{WindowLabel::Player1, WindowLabel::Player2}, &Settings::prfFontNameNames, &Settings::prfFontColorNames,
     &Settings::prfFontSizeNames},
    {{WindowLabel::Score1, WindowLabel::Score2}, &Settings::prfFontNameScore, &Settings::prfFontColorScore,
     &Settings::prfFontSizeScore},
    {{WindowLabel::PipsBlack, WindowLabel::PipsWhite}, &Settings::prfFontNamePips, &Settings::prfFontColorPips,
     &Settings::prfFontSizePips},
    {{WindowLabel::Match, std::nullopt}, &Settings::prfFontNameMatch, &Settings::prfFontColorMatch,
     &Settings::prfFontSizeMatch},
};

} // namespace

QLabel* WindowLabels::add(WindowLabel which, QWidget* parent)
{
    QLabel* label = which == WindowLabel::Status ? status_ = new StatusLine(parent) : new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectNameOf(which)));
    // Names and status lines come from the server: shown as sent, never as markup.
    label->setTextFormat(Qt::PlainText);
    labels_[std::size_t(which)] = label;
    return label;
}

void WindowLabels::place(const MainLayout& l, const QWidget& lowerPanel, const Settings& settings, bool online,
                         const MatchFacts& facts)
{
    using L = WindowLabel;
    for (QLabel* each : labels_)
        each->adjustSize();
    const LabelLefts lefts = placeNameLabels(
        l.board.width(), {label(L::Player1)->width(), label(L::Player2)->width(), label(L::PipsBlack)->width(),
                          label(L::Match)->width(), label(L::Status)->width()});
    const int top = 4;
    label(L::Player1)->move(lefts.player1, top);
    label(L::Player2)->move(lefts.player2, top);
    for (L score : {L::Score1, L::Score2})
        label(score)->resize(lefts.scoreWidth, label(score)->height());
    label(L::Score1)->move(lefts.score1, top + labelRowHeight);
    label(L::Score2)->move(lefts.score2, top + labelRowHeight);
    label(L::PipsBlack)->move(lefts.pipb, top + 2 * labelRowHeight);
    label(L::PipsWhite)->move(lefts.pipw, top + 2 * labelRowHeight);
    // The engine's winning chances stand under the pip counts while that setting is on,
    // offline only: online they would be the last offline game's.
    label(L::WinsBlack)->move(lefts.pipb, top + 3 * labelRowHeight);
    label(L::WinsWhite)->move(lefts.pipw, top + 3 * labelRowHeight);
    for (L wins : {L::WinsBlack, L::WinsWhite})
        label(wins)->setVisible(settings.prfChance && !online);
    label(L::Match)->move(lefts.match, top + labelRowHeight);
    // A short name leaves a number under it reaching past the panel's edge: kept inside.
    const int panelWidth = l.lowerPanel.width();
    for (QLabel* each : labels_) {
        if (each->parentWidget() == &lowerPanel && each != status_ && each->geometry().right() >= panelWidth)
            each->move(std::max(0, panelWidth - each->width()), each->y());
    }
    // The status line stands beside the kibitz row, centred where the rules put it and
    // cut with an ellipsis where the room is narrower than its text.
    const int roomLeft = l.kibitzInput.right() + 1;
    const int room = std::max(0, panelWidth - roomLeft);
    const int whole = status_->sizeHint().width();
    status_->fitTo(std::min(whole, room));
    const int centred = std::max(0, lefts.status) + (whole - status_->width()) / 2;
    status_->move(std::clamp(centred, roomLeft, roomLeft + room - status_->width()),
                  l.statusTop - status_->height() / 2);
    describe(facts);
    keepTabStopsSpoken();
}

void WindowLabels::reachByTab(WindowLabel which)
{
    // Kept in the Tab ring until the next placing, so the window's Tab order takes it in.
    label(which)->setFocusPolicy(Qt::TabFocus);
    if (std::find(tabStops_.begin(), tabStops_.end(), which) == tabStops_.end())
        tabStops_.push_back(which);
}

void WindowLabels::keepTabStopsSpoken()
{
    for (WindowLabel which : tabStops_) {
        QLabel* shown = label(which);
        const Qt::FocusPolicy policy = shown->text().isEmpty() ? Qt::NoFocus : Qt::TabFocus;
        if (shown->focusPolicy() != policy)
            shown->setFocusPolicy(policy);
    }
}

int WindowLabels::rowsBottom() const
{
    int bottom = 0;
    using L = WindowLabel;
    for (L which : {L::Player1, L::Player2, L::Score1, L::Score2, L::PipsBlack, L::PipsWhite, L::Match, L::WinsBlack,
                    L::WinsWhite}) {
        const QLabel* each = label(which);
        if (!each->isHidden())
            bottom = std::max(bottom, each->geometry().bottom() + 1);
    }
    return bottom;
}

void WindowLabels::describe(const MatchFacts& values)
{
    // Each layout passes here, most of them with nothing new to say.
    for (int i = 0; i < GameLabelCount; ++i) {
        const auto which = GameLabel(i);
        QLabel* shown = label(windowLabelOf(which));
        setAccessibleNameIfChanged(*shown, spokenLabelName(which, values));
        setAccessibleDescriptionIfChanged(*shown, describeLabel(which, values));
    }
    setAccessibleDescriptionIfChanged(*label(WindowLabel::WinsBlack), kChanceOf + sideName(values, true));
    setAccessibleDescriptionIfChanged(*label(WindowLabel::WinsWhite), kChanceOf + sideName(values, false));
}

void WindowLabels::applyFonts(const Settings& s)
{
    for (const auto& spec : labelFonts) {
        for (const std::optional<WindowLabel>& which : spec.labels) {
            if (!which)
                continue;
            QLabel* shown = label(*which);
            QFont font(s.*spec.font);
            if (s.*spec.size > 0)
                font.setPointSizeF(s.*spec.size);
            shown->setFont(font);
            QPalette palette = shown->palette();
            palette.setColor(QPalette::WindowText, colourOf(s.*spec.colour));
            shown->setPalette(palette);
        }
    }
}

void WindowLabels::addCounters(QWidget& box, QBoxLayout& rows)
{
    // Each caption close beside its number, the pairs further apart.
    auto* pairs = new QHBoxLayout;
    pairs->setSpacing(12);
    rows.addLayout(pairs);
    for (const CounterSpec& spec : counters) {
        auto* pair = new QWidget(&box);
        auto* row = new QHBoxLayout(pair);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QLabel(QString::fromLatin1(spec.caption), pair));
        QLabel* number = add(spec.label, pair);
        number->setAccessibleDescription(QString::fromLatin1(spec.counts));
        row->addWidget(number);
        pairs->addWidget(pair);
    }
    pairs->addStretch();
}

void WindowLabels::clearCounters()
{
    for (const CounterSpec& counter : counters)
        label(counter.label)->setText(QStringLiteral("0"));
}

void WindowLabels::greyCounters(bool grey, const QWidget& box)
{
    // Greyed by their colour, not disabled: a screen reader would call a disabled counter
    // unavailable, and its number is still worth reading.
    const QPalette normal = box.palette();
    QPalette shown = normal;
    if (grey)
        shown.setColor(QPalette::WindowText, normal.color(QPalette::Disabled, QPalette::WindowText));
    for (const CounterSpec& counter : counters)
        label(counter.label)->setPalette(shown);
}
