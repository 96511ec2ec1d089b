#pragma once
// The text of a settings file, byte for byte as QSettings writes its INI format, so
// the store can write the file itself and learn whether it reached the disk.
#include <QByteArray>
#include <QString>
#include <map>

// Keys are "<section>/<key>" (a key without a section stands under [General]); every
// value is text. Sections and the keys in each come in QString order.
QByteArray iniText(const std::map<QString, QString>& values);
