#pragma once
// The host chooser of the login and the account dialog: an editable list of the game
// servers. Its typing line is what a screen reader lands on, so both carry the name.
#include <QStringList>

class QComboBox;

void makeHostBox(QComboBox& box, const QStringList& hosts);
