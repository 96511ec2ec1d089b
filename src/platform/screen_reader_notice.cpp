#include "platform/screen_reader_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

// The property that marks the two widgets with the role their interface reports.
const char* const kNoticeRole = "brenvokeNoticeRole";
// The property that holds the notice's text, its accessible name.
const char* const kNoticeText = "brenvokeNoticeText";

class NoticeAccessible : public QAccessibleWidget {
public:
    NoticeAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->property(kNoticeText).toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* noticeAccessible(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kNoticeRole);
    if (!role.isValid())
        return nullptr;
    return new NoticeAccessible(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

// A widget's interface is made and kept when the widget is made, before its role is
// set: it is made again with the role.
void giveRole(QWidget* w, QAccessible::Role role)
{
    w->setProperty(kNoticeRole, int(role));
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(w); made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* parent) : QWidget(parent), line_(new QWidget(this))
{
    // Installed once the application exists: one installed before is not asked.
    static const bool installed = (QAccessible::installFactory(&noticeAccessible), true);
    Q_UNUSED(installed);
    setFixedSize(1, 1);
    line_->setFixedSize(1, 1);
    setFocusPolicy(Qt::NoFocus);
    giveRole(this, QAccessible::StatusBar);
    giveRole(line_, QAccessible::Notification);
    line_->hide();
    soon_.setSingleShot(true);
    // A quarter second of quiet: Orca reads a notice when it comes to its event, so of
    // notices shown faster than it follows only the last would be said.
    soon_.setInterval(250);
    connect(&soon_, &QTimer::timeout, this, &ScreenReaderNotice::show_);
}

void ScreenReaderNotice::say(const QString& text)
{
    QString said = text.trimmed();
    if (said.endsWith(u'.'))
        said.chop(1);
    // The same news from two rooms (a key's answer and the game's line) is said once.
    if (said.isEmpty() || waiting_.contains(said))
        return;
    waiting_ << said;
    soon_.start();
}

QString ScreenReaderNotice::shown() const
{
    return shown_;
}

void ScreenReaderNotice::show_()
{
    shown_ = waiting_.join(QStringLiteral(". "));
    waiting_.clear();
    line_->hide();
    line_->setProperty(kNoticeText, shown_);
    line_->show();
    emit noticeShown(shown_);
}
