#include "display/full_screen_window.h"

#include "display/board_description.h"
#include "display/board_display.h"
#include "display/board_style.h"
#include "display/board_widget.h"
#include "platform/spoken_text.h"
#include "display/log.h"
#include "base/accessible_names.h"
#include "base/one_line.h"
#include "base/server_link.h"
#include "platform/twips.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"
#include "game/captions.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kStatusHint = QStringLiteral("Move mouse up for menu");
const QString kBackgroundsMoved = QStringLiteral("- Tbackgrounds sub folder has been moved to pics");
const QString kFallbackBackground = QStringLiteral("1600.jpg");
const QString kKibitzCommand = QStringLiteral("k ");
constexpr int kMaxBackgrounds = 15;

int index(GameLabel which)
{
    return int(which);
}

} // namespace

FullScreenWindow::FullScreenWindow(BoardDisplay& display, const GameState& game, Settings& settings,
                                   ServerLink& server, ServerPaneUi& terminal, const QString& programDir,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), display_(display), game_(game),
      settings_(settings), server_(server), terminal_(terminal), programDir_(programDir)
{
    setObjectName(QStringLiteral("frmHide"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    board_ = new BoardWidget(display, this);
    board_->setObjectName(QStringLiteral("BoardShow"));
    board_->setMouseTracking(true);
    board_->installEventFilter(this);
    connect(board_, &BoardWidget::pressed, this, &FullScreenWindow::boardPressed);

    auto* list = new QLabel(this);
    list->setObjectName(QStringLiteral("picList"));
    list->setScaledContents(true);
    list->hide();
    playerList_ = list;

    static const char* const names[] = {"lblPlayer1", "lblPlayer2", "lblScore1", "lblScore2",
                                        "lblMatch",   "lblStatus",  "lblpip1",   "lblpip2"};
    const GameLabel order[] = {GameLabel::Player1, GameLabel::Player2, GameLabel::Score1,
                               GameLabel::Score2,  GameLabel::Match,   GameLabel::Status,
                               GameLabel::PipsBlack, GameLabel::PipsWhite};
    scorePanel_ = new QWidget(this);
    scorePanel_->setObjectName(QStringLiteral("picContainerScore"));
    scorePanel_->setAttribute(Qt::WA_StyledBackground);
    scorePanel_->setStyleSheet(QStringLiteral("#picContainerScore { background: rgba(0, 0, 0, 160); }"
                                               "QLabel { color: white; font-weight: bold; }"));
    scorePanel_->setMinimumWidth(160);
    auto* scores = new QVBoxLayout(scorePanel_);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(order[i] == GameLabel::Status ? static_cast<QWidget*>(this) : scorePanel_);
        l->setObjectName(QString::fromLatin1(names[i]));
        l->setTextFormat(Qt::PlainText);
        if (order[i] != GameLabel::Status)
            scores->addWidget(l);
        labels_[std::size_t(index(order[i]))] = l;
    }
    showLabel(GameLabel::Status, kStatusHint);
    label(GameLabel::Status)->setAlignment(Qt::AlignCenter);
    label(GameLabel::Status)->setStyleSheet(QStringLiteral("color: white;"));

    kibitzPanel_ = new QWidget(this);
    kibitzPanel_->setObjectName(QStringLiteral("picContainer"));
    auto* kibitz = new QVBoxLayout(kibitzPanel_);
    kibitzOutput_ = new QTextEdit(kibitzPanel_);
    kibitzOutput_->setObjectName(QStringLiteral("RichTextBox1"));
    makeReadablePane(*kibitzOutput_);
    kibitzOutput_->setAccessibleName(accessible::kibitzPane);
    kibitzOutput_->setAccessibleDescription(accessible::kibitzPaneText);
    kibitzLine_ = new QLineEdit(kibitzPanel_);
    kibitzLine_->setObjectName(QStringLiteral("txtkibitz"));
    kibitzLine_->setAccessibleName(accessible::kibitzBox);
    kibitzLine_->setAccessibleDescription(accessible::kibitzLineText);
    speakValueOf(*kibitzLine_);
    kibitz->addWidget(kibitzOutput_);
    kibitz->addWidget(kibitzLine_);
    connect(kibitzLine_, &QLineEdit::returnPressed, this, &FullScreenWindow::sendKibitz);
    kibitzPanel_->hide();

    const QScreen* screen = QGuiApplication::primaryScreen();
    layOut(screen ? screen->geometry() : QRect(0, 0, 1280, 1024));
}

QLabel* FullScreenWindow::label(GameLabel which) const
{
    return labels_[std::size_t(index(which))];
}

void FullScreenWindow::layOut(const QRect& screen)
{
    setGeometry(screen);
    const QSize board = display_.boardSize();
    const QPoint topLeft(screen.width() / 2 - board.width() / 2, screen.height() / 2 - board.height() / 2);
    board_->setFixedSize(board);
    board_->move(topLeft);
    playerList_->setGeometry(QRect(topLeft, board));
    static_cast<QLabel*>(playerList_)->setPixmap(QPixmap::fromImage(display_.style().listBackground.image()));
    placeScorePanel();
    QLabel* status = label(GameLabel::Status);
    status->setGeometry(topLeft.x(), topLeft.y() + board.height(), board.width(), status->sizeHint().height());
    kibitzPanel_->resize(std::max(200, screen.width() / 3), std::max(120, screen.height() / 6));
    kibitzPanel_->move(0, screen.height() - kibitzPanel_->height());
}

void FullScreenWindow::placeScorePanel()
{
    scorePanel_->adjustSize();
    // In the top right corner, below the menu window where that comes down over it.
    QRect panel(QPoint(width() - scorePanel_->width(), 0), scorePanel_->size());
    if (panel.intersects(menuStrip_))
        panel.moveTop(menuStrip_.bottom() + 1);
    scorePanel_->move(panel.topLeft());
}

void FullScreenWindow::mirrorLabel(GameLabel which, const QString& text, bool online)
{
    if (!isVisible())
        return;
    if (which == GameLabel::Status && !online)
        return;
    showLabel(which, text);
    placeScorePanel();
}

void FullScreenWindow::showLabel(GameLabel which, const QString& text)
{
    if (which == GameLabel::Status)
        status_ = text;
    label(which)->setText(text);
    setAccessibleNameIfChanged(*label(which), spokenLabelName(which, game_.facts));
    setAccessibleDescriptionIfChanged(*label(which), describeLabel(which, game_.facts));
}

void FullScreenWindow::copyLabels(std::initializer_list<GameLabel> which)
{
    for (GameLabel l : which)
        showLabel(l, captionOf(game_, l));
    placeScorePanel();
}

QString FullScreenWindow::backgroundsFolder() const
{
    return QDir(picsFolder(programDir_)).filePath(QStringLiteral("backgrounds"));
}

bool FullScreenWindow::loadBackgroundFile(const QString& name)
{
    // Only a file of the backgrounds folder, never a path from a stored setting.
    const QDir folder(backgroundsFolder());
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"." || name == u".." ||
        !QFileInfo(folder.filePath(name)).isFile())
        return false;
    QImage image(folder.filePath(name));
    if (image.isNull())
        return false;
    background_ = image;
    update();
    return true;
}

void FullScreenWindow::loadBackgroundImage()
{
    if (!choicesFilled_) {
        choicesFilled_ = true;
        const QStringList files = QDir(backgroundsFolder()).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (choices_.size() >= kMaxBackgrounds)
                break;
            const QSize size = QImageReader(QDir(backgroundsFolder()).filePath(file)).size();
            if (size.isValid() && size.width() >= 0.95 * width())
                choices_ << file;
        }
    }
    if (settings_.prfRotateBAckground) {
        if (!choices_.isEmpty())
            loadBackgroundFile(choices_[int(QRandomGenerator::global()->bounded(qsizetype(choices_.size())))]);
        return;
    }
    if (!loadBackgroundFile(settings_.prfBackground) && loadBackgroundFile(kFallbackBackground))
        settings_.prfBackground = kFallbackBackground;
}

bool FullScreenWindow::chooseBackground(const QString& caption)
{
    const QString name = caption.trimmed();
    if (!QFileInfo(QDir(backgroundsFolder()).filePath(name)).isFile())
        return false;
    if (!loadBackgroundFile(name)) {
        terminal_.showTerminal(QStringLiteral("%1 is not a picture").arg(name) + kBackgroundsMoved);
        return false;
    }
    repaint();
    settings_.prfBackground = name;
    return true;
}

void FullScreenWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!background_.isNull())
        p.drawImage(width() / 2 - background_.width() / 2, height() / 2 - background_.height() / 2, background_);
}

void FullScreenWindow::showKibitzPanel(bool show)
{
    // The names, scores and pips stay: they are what a player looks at while he plays.
    kibitzPanel_->setVisible(show);
}

void FullScreenWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const QRect board = board_->geometry();
    const bool nearBoard = at.y() <= 0.9 * height() && at.y() >= board.top() - 5 && at.x() <= board.right() + 1 + 5;
    QLabel* status = label(GameLabel::Status);
    if (nearBoard) {
        showKibitzPanel(false);
        status->hide();
        return;
    }
    emit menuWindowWanted(true);
    status->show();
    showKibitzPanel(true);
    copyLabels({GameLabel::Score1, GameLabel::Score2, GameLabel::Match, GameLabel::Player2,
                GameLabel::Player1, GameLabel::Status});
}

bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == board_ && event->type() == QEvent::MouseMove) {
        emit menuWindowWanted(false);
        label(GameLabel::Status)->setVisible(status_.contains(QStringLiteral("win")) ||
                                                  status_.contains(QStringLiteral("resign")));
        showKibitzPanel(false);
        return true;   // not on to this window's own handler for the background
    }
    return QWidget::eventFilter(watched, event);
}

void FullScreenWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focusToMainWindow();
}

void FullScreenWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        copyLabels({GameLabel::Score1, GameLabel::Score2, GameLabel::Match, GameLabel::Player2,
                    GameLabel::Player1});
}

void FullScreenWindow::sendKibitz()
{
    if (!server_.isConnected())
        return;   // the text stays for a later try
    // A pasted line break never makes a second command.
    if (server_.sendLine(kKibitzCommand + oneLine(kibitzLine_->text())))
        kibitzLine_->clear();
}

void FullScreenWindow::showFullScreenOn(QWidget& mainWindow, const QSize& toolbarPixels)
{
    mainWindow.showNormal();
    show();
    settings_.prfFullScreen = true;

    const TwipsPerPixel tpp = twipsPerPixel(mainWindow.screen());
    const int mainHeightTwips = mainWindow.height() * tpp.y;
    QRect menu;
    if (settings_.prfFullScreenH > 0 && settings_.prfFullScreenW > 0 &&
        settings_.prfFullScreenH < mainHeightTwips / 9) {
        menu = QRect(settings_.prfFullScreenX / tpp.x, settings_.prfFullScreenY / tpp.y,
                     settings_.prfFullScreenW / tpp.x, settings_.prfFullScreenH / tpp.y);
    } else {
        menu = QRect(0, 0, toolbarPixels.width(), roundHalfEven(2.5 * toolbarPixels.height()));
    }
    // A stored place off every screen comes back onto the primary screen.
    if (!QGuiApplication::screenAt(menu.center()) && QGuiApplication::primaryScreen())
        menu.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    mainWindow.resize(menu.size());
    mainWindow.move(menu.topLeft());
    menuStrip_ = menu.translated(-geometry().topLeft());
    // The labels show the game at once, not only from its next change.
    copyLabels({GameLabel::Player1, GameLabel::Player2, GameLabel::Score1, GameLabel::Score2, GameLabel::Match,
                GameLabel::PipsBlack, GameLabel::PipsWhite});
}

void FullScreenWindow::showFullScreenOff(QWidget& mainWindow)
{
    settings_.prfFullScreen = false;
    const TwipsPerPixel tpp = twipsPerPixel(mainWindow.screen());
    mainWindow.resize(settings_.prfRegSizex / tpp.x, settings_.prfRegSizey / tpp.y);
    settings_.prfFullScreenX = mainWindow.x() * tpp.x;
    settings_.prfFullScreenY = mainWindow.y() * tpp.y;
    mainWindow.move(0, 0);
}
