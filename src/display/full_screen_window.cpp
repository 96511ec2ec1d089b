#include "display/full_screen_window.h"

#include "display/board_display.h"
#include "display/board_style.h"
#include "display/board_widget.h"
#include "display/log.h"
#include "base/server_link.h"
#include "platform/twips.h"
#include "base/settings.h"
#include "base/terminal_sink.h"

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

int index(BoardUi::Label which)
{
    return int(which);
}

} // namespace

FullScreenWindow::FullScreenWindow(BoardDisplay& display, const BoardUi& mainLabels, Settings& settings,
                                   ServerLink& server, TerminalSink& terminal, const QString& programDir,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_display(display), m_mainLabels(mainLabels),
      m_settings(settings), m_server(server), m_terminal(terminal), m_programDir(programDir)
{
    setObjectName(QStringLiteral("frmHide"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    m_board = new BoardWidget(display, this);
    m_board->setObjectName(QStringLiteral("BoardShow"));
    m_board->setMouseTracking(true);
    m_board->installEventFilter(this);
    connect(m_board, &BoardWidget::pressed, this, &FullScreenWindow::boardPressed);

    auto* list = new QLabel(this);
    list->setObjectName(QStringLiteral("picList"));
    list->setScaledContents(true);
    list->hide();
    m_playerList = list;

    static const char* const names[] = {"lblPlayer1", "lblPlayer2", "lblScore1", "lblScore2",
                                        "lblMatch",   "lblStatus",  "lblpip1",   "lblpip2"};
    const BoardUi::Label order[] = {BoardUi::Label::Player1, BoardUi::Label::Player2, BoardUi::Label::Score1,
                                    BoardUi::Label::Score2,  BoardUi::Label::Match,   BoardUi::Label::Status,
                                    BoardUi::Label::PipsBlack, BoardUi::Label::PipsWhite};
    m_scorePanel = new QWidget(this);
    m_scorePanel->setObjectName(QStringLiteral("picContainerScore"));
    m_scorePanel->setAttribute(Qt::WA_StyledBackground);
    m_scorePanel->setStyleSheet(QStringLiteral("#picContainerScore { background: rgba(0, 0, 0, 160); }"
                                               "QLabel { color: white; font-weight: bold; }"));
    m_scorePanel->setMinimumWidth(160);
    auto* scores = new QVBoxLayout(m_scorePanel);
    for (int i = 0; i < 8; ++i) {
        auto* l = new QLabel(order[i] == BoardUi::Label::Status ? static_cast<QWidget*>(this) : m_scorePanel);
        l->setObjectName(QString::fromLatin1(names[i]));
        if (order[i] != BoardUi::Label::Status)
            scores->addWidget(l);
        m_labels[std::size_t(index(order[i]))] = l;
    }
    label(BoardUi::Label::Status)->setText(kStatusHint);
    label(BoardUi::Label::Status)->setAlignment(Qt::AlignCenter);
    label(BoardUi::Label::Status)->setStyleSheet(QStringLiteral("color: white;"));

    m_kibitzPanel = new QWidget(this);
    m_kibitzPanel->setObjectName(QStringLiteral("picContainer"));
    auto* kibitz = new QVBoxLayout(m_kibitzPanel);
    m_kibitzOutput = new QTextEdit(m_kibitzPanel);
    m_kibitzOutput->setObjectName(QStringLiteral("RichTextBox1"));
    m_kibitzOutput->setReadOnly(true);
    m_kibitzLine = new QLineEdit(m_kibitzPanel);
    m_kibitzLine->setObjectName(QStringLiteral("txtkibitz"));
    kibitz->addWidget(m_kibitzOutput);
    kibitz->addWidget(m_kibitzLine);
    connect(m_kibitzLine, &QLineEdit::returnPressed, this, &FullScreenWindow::sendKibitz);
    m_kibitzPanel->hide();

    const QScreen* screen = QGuiApplication::primaryScreen();
    layOut(screen ? screen->geometry() : QRect(0, 0, 1280, 1024));
}

QLabel* FullScreenWindow::label(BoardUi::Label which) const
{
    return m_labels[std::size_t(index(which))];
}

void FullScreenWindow::layOut(const QRect& screen)
{
    setGeometry(screen);
    const QSize board = m_display.boardSize();
    const QPoint topLeft(screen.width() / 2 - board.width() / 2, screen.height() / 2 - board.height() / 2);
    m_board->setFixedSize(board);
    m_board->move(topLeft);
    m_playerList->setGeometry(QRect(topLeft, board));
    static_cast<QLabel*>(m_playerList)->setPixmap(QPixmap::fromImage(m_display.style().listBackground));
    placeScorePanel();
    QLabel* status = label(BoardUi::Label::Status);
    status->setGeometry(topLeft.x(), topLeft.y() + board.height(), board.width(), status->sizeHint().height());
    m_kibitzPanel->resize(std::max(200, screen.width() / 3), std::max(120, screen.height() / 6));
    m_kibitzPanel->move(0, screen.height() - m_kibitzPanel->height());
}

void FullScreenWindow::placeScorePanel()
{
    m_scorePanel->adjustSize();
    m_scorePanel->move(width() - m_scorePanel->width(), 0);
}

void FullScreenWindow::mirrorLabel(BoardUi::Label which, const QString& text, bool online)
{
    if (!isVisible())
        return;
    if (which == BoardUi::Label::Status && !online)
        return;
    label(which)->setText(text);
    placeScorePanel();
}

void FullScreenWindow::copyLabels(std::initializer_list<BoardUi::Label> which)
{
    for (BoardUi::Label l : which)
        label(l)->setText(m_mainLabels.text(l));
    placeScorePanel();
}

QString FullScreenWindow::backgroundsFolder() const
{
    return QDir(picsFolder(m_programDir)).filePath(QStringLiteral("backgrounds"));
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
    m_background = image;
    update();
    return true;
}

void FullScreenWindow::loadBackgroundImage()
{
    if (!m_choicesFilled) {
        m_choicesFilled = true;
        const QStringList files = QDir(backgroundsFolder()).entryList(QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (m_choices.size() >= kMaxBackgrounds)
                break;
            const QSize size = QImageReader(QDir(backgroundsFolder()).filePath(file)).size();
            if (size.isValid() && size.width() >= 0.95 * width())
                m_choices << file;
        }
    }
    if (m_settings.prfRotateBAckground) {
        if (!m_choices.isEmpty())
            loadBackgroundFile(m_choices[int(QRandomGenerator::global()->bounded(qsizetype(m_choices.size())))]);
        return;
    }
    if (!loadBackgroundFile(m_settings.prfBackground) && loadBackgroundFile(kFallbackBackground))
        m_settings.prfBackground = kFallbackBackground;
}

bool FullScreenWindow::chooseBackground(const QString& caption)
{
    const QString name = caption.trimmed();
    if (!QFileInfo(QDir(backgroundsFolder()).filePath(name)).isFile())
        return false;
    if (!loadBackgroundFile(name)) {
        m_terminal.showTerminal(QStringLiteral("%1 is not a picture").arg(name) + kBackgroundsMoved);
        return false;
    }
    repaint();
    m_settings.prfBackground = name;
    return true;
}

void FullScreenWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_background.isNull())
        p.drawImage(width() / 2 - m_background.width() / 2, height() / 2 - m_background.height() / 2, m_background);
}

void FullScreenWindow::showPanels(bool show)
{
    m_scorePanel->setVisible(show);
    m_kibitzPanel->setVisible(show);
}

void FullScreenWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const QRect board = m_board->geometry();
    const bool nearBoard = at.y() <= 0.9 * height() && at.y() >= board.top() - 5 && at.x() <= board.right() + 1 + 5;
    QLabel* status = label(BoardUi::Label::Status);
    if (nearBoard) {
        showPanels(false);
        status->hide();
        return;
    }
    emit menuWindowWanted(true);
    status->show();
    showPanels(true);
    copyLabels({BoardUi::Label::Score1, BoardUi::Label::Score2, BoardUi::Label::Match, BoardUi::Label::Player2,
                BoardUi::Label::Player1, BoardUi::Label::Status});
}

bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_board && event->type() == QEvent::MouseMove) {
        emit menuWindowWanted(false);
        QLabel* status = label(BoardUi::Label::Status);
        const QString text = status->text();
        status->setVisible(text.contains(QStringLiteral("win")) || text.contains(QStringLiteral("resign")));
        showPanels(false);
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
        copyLabels({BoardUi::Label::Score1, BoardUi::Label::Score2, BoardUi::Label::Match, BoardUi::Label::Player2,
                    BoardUi::Label::Player1});
}

void FullScreenWindow::sendKibitz()
{
    if (!m_server.isConnected())
        return;   // the text stays for a later try
    if (m_server.sendLine(kKibitzCommand + m_kibitzLine->text()))
        m_kibitzLine->clear();
}

void FullScreenWindow::showFullScreenOn(QWidget& mainWindow, const QSize& toolbarPixels)
{
    mainWindow.showNormal();
    show();
    m_settings.prfFullScreen = true;

    const TwipsPerPixel tpp = twipsPerPixel(mainWindow.screen());
    const int mainHeightTwips = mainWindow.height() * tpp.y;
    QRect menu;
    if (m_settings.prfFullScreenH > 0 && m_settings.prfFullScreenW > 0 &&
        m_settings.prfFullScreenH < mainHeightTwips / 9) {
        menu = QRect(m_settings.prfFullScreenX / tpp.x, m_settings.prfFullScreenY / tpp.y,
                     m_settings.prfFullScreenW / tpp.x, m_settings.prfFullScreenH / tpp.y);
    } else {
        menu = QRect(0, 0, toolbarPixels.width(), roundHalfEven(2.5 * toolbarPixels.height()));
    }
    // A stored place off every screen comes back onto the primary screen.
    if (!QGuiApplication::screenAt(menu.center()) && QGuiApplication::primaryScreen())
        menu.moveTopLeft(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    mainWindow.resize(menu.size());
    mainWindow.move(menu.topLeft());
}

void FullScreenWindow::showFullScreenOff(QWidget& mainWindow)
{
    m_settings.prfFullScreen = false;
    const TwipsPerPixel tpp = twipsPerPixel(mainWindow.screen());
    mainWindow.resize(m_settings.prfRegSizex / tpp.x, m_settings.prfRegSizey / tpp.y);
    m_settings.prfFullScreenX = mainWindow.x() * tpp.x;
    m_settings.prfFullScreenY = mainWindow.y() * tpp.y;
    mainWindow.move(0, 0);
}
