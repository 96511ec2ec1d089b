#include "platform/input_box.h"
#include <QInputDialog>

QString inputBox(QWidget* parent, const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, QString(), &ok);
    return ok ? text : QString();
}
