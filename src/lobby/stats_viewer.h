#pragma once
// The statistics viewer: a small window that stays on top and lists the opponents
// that have a statistics record; a click shows the one's points, wins and win ratio,
// and its popup menu adds the name to the friends file or sends him a server message.
// It shows the records as they were when it opened.
#include <QDialog>
#include <functional>

class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class Reporter;
class ServerLink;
struct KnownPlayers;

struct StatsViewerParts {
    KnownPlayers& lists;   // a friend added while the disk refuses the file joins it
    ServerLink& server;
    Reporter& reporter;
    QString dataFolder;                // friends.txt
    // An input box with a default answer: the text typed, empty on Cancel.
    std::function<QString(const QString& prompt, const QString& title, const QString& answer)> askText;
};

class StatsViewer : public QDialog {
    Q_OBJECT
public:
    explicit StatsViewer(StatsViewerParts parts, QWidget* parent = nullptr);

    // The popup's commands, on the selected opponent.
    void addFriend();
    void sendMessage();

    QMenu* popupMenu() const { return mnupopup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void showSelected();
    QString selectedName() const;

    StatsViewerParts parts_;
    QLineEdit* txtGames_;
    QLineEdit* txtWon_;
    QLineEdit* txtRatio_;
    QListWidget* list1_;
    QMenu* mnupopup_;
};
