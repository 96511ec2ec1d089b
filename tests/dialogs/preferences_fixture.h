#pragma once
// A preferences dialog over plain settings, a recording board and answering choosers,
// with a program folder of drawn board styles and a data folder of its own.
#include "base/text_styles.h"
#include "dialogs/preferences_dialog.h"
#include "dialogs/preferences_ui.h"
#include "scripted_chooser.h"
#include "support/recording_reporter.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

struct RecordingHost : PreferencesUi {
    Geometry geometry() const override { return shown; }
    bool applyBoardStyle(const QString& name) override
    {
        applied << name;
        return true;
    }
    void showGeometryTest() override { ++tests; }
    void restoreGeometry() override { ++restores; }
    void applyLabelFonts() override { ++labelFonts; }
    void applyTextStyles() override { ++textStyles; }
    void showWinChances(bool shown) override { chances << shown; }

    Geometry shown{10, 10, 30, 20, 6, 0, 2, 150};
    QStringList applied;
    int tests = 0;
    int restores = 0;
    int labelFonts = 0;
    int textStyles = 0;
    QList<bool> chances;
};

struct PreferencesFixture : ::testing::Test {
    QTemporaryDir root;
    QString program = root.filePath("program");
    QString data = root.filePath("data");
    Settings settings;
    TextStyles styles;
    RecordingHost host;
    RecordingReporter reporter;
    ScriptedFontChooser chooser;
    FontChooser* fontChooser = &chooser;   // the dialog's chooser, the answering one unless a test sets another
    std::unique_ptr<PreferencesDialog> dialog;

    void SetUp() override;
    PreferencesDialog& open();
    template <class W>
    W* child(const char* name) const
    {
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* button) { child<QPushButton>(button)->click(); }
    QString dataFile(const QString& name) const { return QDir(data).filePath(name); }
};
