#include "platform/message_box_reporter.h"
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

static QMessageBox::Icon boxIcon(Reporter::Icon icon)
{
    switch (icon) {
    case Reporter::Icon::Information: return QMessageBox::Information;
    case Reporter::Icon::Exclamation: return QMessageBox::Warning;
    case Reporter::Icon::Critical: return QMessageBox::Critical;
    case Reporter::Icon::Question: return QMessageBox::Question;
    case Reporter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A box without a title of its own carries the program's name.
static QString boxTitle(const QString& title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

static QString iconName(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information: return QStringLiteral("Information");
    case QMessageBox::Warning: return QStringLiteral("Warning");
    case QMessageBox::Critical: return QStringLiteral("Error");
    case QMessageBox::Question: return QStringLiteral("Question");
    case QMessageBox::NoIcon: break;
    }
    return {};
}

// The box's icon is a picture in a label of its own: named, a screen reader says what
// kind of message it is instead of an unnamed image.
static void nameIcon(QMessageBox& box)
{
    if (auto* picture = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        picture->setAccessibleName(iconName(box.icon()));
}

void MessageBoxReporter::message(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), boxTitle(title), text, QMessageBox::Ok, parent_);
    nameIcon(box);
    box.exec();
}

bool MessageBoxReporter::ask(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, boxTitle(title), text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    nameIcon(box);
    return box.exec() == QMessageBox::Yes;
}
