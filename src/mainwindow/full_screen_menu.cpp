#include "mainwindow/full_screen_menu.h"
#include "base/settings.h"
#include "mainwindow/control_registry.h"
#include "mainwindow/screen_fitting.h"
#include "mainwindow/window_board.h"
#include "platform/twips.h"
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace {

const QString fullScreenOnCaption = QStringLiteral("Full Screen On");
const QString fullScreenOffCaption = QStringLiteral("Full Screen Off");
// The background pictures the Background Image menu can list.
constexpr int kBackgroundItems = 15;

} // namespace

void FullScreenMenu::addItems(QMenu& options)
{
    options.addAction(parts_.controls.addCommand(Control::Full, fullScreenOnCaption));
    parts_.controls.connectCommand(Control::Full, [this] { toggle(); });
    backgrounds_ = options.addMenu(QStringLiteral("Background Image"));
    backgrounds_->setObjectName(QStringLiteral("mnuFullScreenImage1"));
    backgrounds_->setEnabled(false);
    for (int i = 0; i < kBackgroundItems; ++i) {
        QAction* item = backgrounds_->addAction(i == 0 ? QStringLiteral("empty") : QString());
        item->setObjectName(QStringLiteral("mnuFullScreenImage%1").arg(i));
        item->setVisible(i == 0);
        QObject::connect(item, &QAction::triggered, backgrounds_,
                         [this, item] { parts_.board.chooseBackground(item->text()); });
    }
}

void FullScreenMenu::toggle()
{
    parts_.window.showNormal();
    if (parts_.settings.prfFullScreen) {
        parts_.board.hideFullScreenWindow();
        leave();
    } else {
        enter();
    }
}

void FullScreenMenu::enter()
{
    // The menu window of full screen is smaller than the regular layout's least size.
    parts_.window.setMinimumSize(0, 0);
    parts_.board.showFullScreenOn(parts_.window, parts_.toolbar.size());
    parts_.controls.command(Control::Full)->setText(fullScreenOffCaption);
    fillBackgrounds();
    backgrounds_->setEnabled(true);
}

void FullScreenMenu::end()
{
    if (parts_.settings.prfFullScreen)
        toggle();
}

QRect FullScreenMenu::leave()
{
    backgrounds_->setEnabled(false);
    if (!parts_.board.showFullScreenOff(parts_.window))
        return {};
    parts_.controls.command(Control::Full)->setText(fullScreenOnCaption);
    // The stored regular size may be larger than this screen.
    parts_.fit.fit();
    const TwipsPerPixel t = twipsPerPixel(parts_.window.screen());
    const QRect g = parts_.window.geometry();
    return QRect(g.x() * t.x, g.y() * t.y, g.width() * t.x, g.height() * t.y);
}

void FullScreenMenu::fillBackgrounds()
{
    const QList<QAction*> items = backgrounds_->actions();
    // Filled once, as the full-screen window lists its pictures once.
    if (items.front()->text() != QLatin1String("empty"))
        return;
    const QStringList pictures = parts_.board.backgroundChoices();
    for (qsizetype i = 0; i < pictures.size() && i < items.size(); ++i) {
        items[i]->setText(pictures[i]);
        items[i]->setVisible(true);
    }
}
