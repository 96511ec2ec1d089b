#pragma once
// A tab widget whose tabs tell a screen reader which page is chosen: the current tab
// reports itself selected (and the others selectable), where the stock tab bar reports
// only which one has the focus.
#include <QTabBar>
#include <QTabWidget>

class TabPagesBar : public QTabBar {
    Q_OBJECT
public:
    explicit TabPagesBar(QWidget* parent = nullptr);
};

class TabPages : public QTabWidget {
    Q_OBJECT
public:
    explicit TabPages(QWidget* parent = nullptr);
};
