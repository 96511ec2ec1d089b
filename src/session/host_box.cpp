/*
 * Makes a combo box an editable host chooser, filled with the given hosts and named for screen
 * readers.
 */
#include "session/host_box.h"
#include <QComboBox>
#include <QLineEdit>

void makeHostBox(QComboBox& box, const QStringList& hosts)
{
    const QString name = QStringLiteral("Host");
    box.setObjectName(QStringLiteral("Combo1"));
    box.setEditable(true);
    box.addItems(hosts);
    box.setAccessibleName(name);
    // lineEdit() exists only once the box is editable, so this must follow setEditable(true).
    box.lineEdit()->setAccessibleName(name);
}
