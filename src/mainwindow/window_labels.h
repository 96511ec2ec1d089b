#pragma once
// The window's labels: the names, scores, pips, match length, status line and winning
// chances of the lower panel, the clock of the kibitz row and the player counters. They
// are placed from the lower panel's top, each after the others' sizes, and each says
// for a screen reader what it shows, for the players it now names.
#include "mainwindow/window_controls.h"
#include <array>
#include <vector>

struct MainLayout;
struct MatchFacts;
struct Settings;
class QBoxLayout;
class QLabel;
class QWidget;
class StatusLine;

class WindowLabels {
public:
    // A label of the window, plain text; the status line is a StatusLine.
    QLabel* add(WindowLabel which, QWidget* parent);
    QLabel* label(WindowLabel which) const { return labels_[std::size_t(which)]; }
    StatusLine& status() const { return *status_; }

    // The lower panel's labels after their texts, in a panel laid out as given; the
    // engine's winning chances only offline, while that setting is on.
    void place(const MainLayout& layout, const QWidget& lowerPanel, const Settings& settings, bool online,
               const MatchFacts& facts);
    // The lowest edge of the labels that stand in rows from the panel's top.
    int rowsBottom() const;
    // The name, score, pip and match labels take their font settings.
    void applyFonts(const Settings& settings);
    // The player counters: their captions and what they count, a row of the box; "0"; greyed
    // by their colour while offline.
    void addCounters(QWidget& box, QBoxLayout& rows);
    void clearCounters();
    void greyCounters(bool grey, const QWidget& box);
    // Tab reaches the label while it shows a text; an empty one would be a stop where a
    // screen reader says nothing. Kept so from the next placing on.
    void reachByTab(WindowLabel which);

private:
    void describe(const MatchFacts& facts);
    void keepTabStopsSpoken();

    std::array<QLabel*, kWindowLabelCount> labels_{};
    StatusLine* status_ = nullptr;   // also labels_'s Status
    std::vector<WindowLabel> tabStops_;
};
