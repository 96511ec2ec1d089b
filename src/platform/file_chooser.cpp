#include "platform/file_chooser.h"
#include <QDir>
#include <QFileDialog>

QString qtFilterOf(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar);
    const QString pattern = filter.mid(bar + 1);
    // The description names its pattern already ("Pos Files (*.pos)").
    if (description.contains(pattern))
        return description;
    return description + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

namespace {
QString startPath(const FileChoice& choice)
{
    return QDir(choice.folder).filePath(choice.fileName);
}
} // namespace

QString DialogFileChooser::chooseOpen(const FileChoice& choice)
{
    return QFileDialog::getOpenFileName(nullptr, choice.title, startPath(choice), qtFilterOf(choice.filter));
}

QString DialogFileChooser::chooseSave(const FileChoice& choice)
{
    // An instance rather than the static call: only it takes a default suffix, and the
    // dialog then asks before replacing the file with the suffix added.
    QFileDialog dialog(nullptr, choice.title, startPath(choice), qtFilterOf(choice.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
