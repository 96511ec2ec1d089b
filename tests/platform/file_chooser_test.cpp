// The platform's save dialog: a name typed without its suffix is saved with it, so the
// open dialog's filter finds the file again.
#include "platform/file_chooser.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types a name into the save dialog as soon as it is open and presses Save.
void typeIntoSaveDialog(const QString& name)
{
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(box, nullptr);
        box->setText(name);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    });
}

} // namespace

TEST(FileChooser, ASavedNameTypedWithoutItsSuffixGetsIt)
{
    QTemporaryDir folder;
    const struct {
        const char* typed;
        const char* suffix;
        const char* saved;
    } cases[] = {
        {"mypos", "pos", "mypos.pos"},
        {"mypos.pos", "pos", "mypos.pos"},
        {"my.match", "pos", "my.match"},  // a suffix of his own choosing stays
        {"notes", "", "notes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeIntoSaveDialog(QString::fromLatin1(c.typed));
        DialogFileChooser chooser;
        const QString path = chooser.chooseSave({QStringLiteral("Save as JF.pos"), folder.path(),
                                                 QStringLiteral("position"), QStringLiteral("Pos Files (*.pos)|*.pos"),
                                                 QString::fromLatin1(c.suffix)});
        EXPECT_EQ(path, folder.filePath(QString::fromLatin1(c.saved)));
    }
}
