#pragma once
#include <QString>

class QWidget;

// A modal input box over the given window: the text typed, empty on Cancel.
QString inputBox(QWidget* parent, const QString& prompt, const QString& title);
