#pragma once
// What the fuzz targets share: the Qt application they read under and the input as the
// program receives it.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Qt's own messages are dropped (a target sees thousands of bad inputs); a fatal one
// still ends the run as a crash.
inline void dropMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        fprintf(stderr, "Qt fatal: %s\n", qPrintable(text));
        abort();
    }
}

// The application of the whole run, made before the first input: widgets draw offscreen
// unless the environment names another platform. It is never destroyed: at exit the
// run ends without tearing Qt down after its own globals are gone.
inline void startApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

// The input as the server's text and the list files are read: one byte a character.
inline QString latin1(const uint8_t* data, size_t size)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input's lines, cut at CR LF, CR or LF.
inline QStringList lines(const uint8_t* data, size_t size)
{
    QString text = latin1(data, size);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// A folder of the whole run for the files a reader opens.
inline QString folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        abort();
    return dir.path();
}

// Writes the file whole (replacing the last input's), or ends the run: a target that
// cannot write its input would test nothing.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        abort();
}

// A property of the program that must hold on every input; a failure is a finding.
inline void require(bool holds, const char* what)
{
    if (!holds) {
        fprintf(stderr, "property failed: %s\n", what);
        abort();
    }
}

} // namespace fuzz
