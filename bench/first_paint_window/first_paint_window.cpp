// The start-up benchmark's second reference: a Qt window that paints what the client's
// first paint shows and does nothing else: a menu bar of ten menus, the tool buttons,
// the three text panes, the labels under the board and the board picture of the
// client's default style, at the bare window's size. Started the way the client
// starts, it prints "shown" once its first paint is done and quits. Links Qt Widgets
// only; the picture is the first argument.
#include "../show_like_the_client.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"Game", "Edit", "Action", "Options", "View", "Kibitz", "Shouts", "Server", "Sounds", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 12; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    auto* tools = new QHBoxLayout;
    for (const char* caption :
         {"Undo", "Accept", "Greedy", "Refresh", "Reject", "Ready", "Hint", "Auto Roll", "New Game", "Board / Player List"}) {
        auto* button = new QToolButton;
        button->setText(QString::fromLatin1(caption));
        tools->addWidget(button);
    }
    column->addLayout(tools);
    auto* middle = new QHBoxLayout;
    auto* board = new QLabel;
    board->setPixmap(QPixmap(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString()));
    middle->addWidget(board);
    auto* right = new QVBoxLayout;
    right->addWidget(new QPlainTextEdit);
    right->addWidget(new QPlainTextEdit);
    middle->addLayout(right);
    column->addLayout(middle);
    auto* labels = new QHBoxLayout;
    for (const char* text : {"You", "0", "167", "3 point match", "GnuBG", "0", "167", "Click to roll", "offline"})
        labels->addWidget(new QLabel(QString::fromLatin1(text)));
    column->addLayout(labels);
    column->addWidget(new QPlainTextEdit);
    window.setCentralWidget(central);
    return showLikeTheClient(window);
}
