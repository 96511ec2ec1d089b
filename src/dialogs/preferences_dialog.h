#pragma once
// The preferences dialog: five tabs over the settings, the ten text styles, the board
// style and its geometry, and the offline ratings. It shows them each time it is shown
// and writes them back in memory at Save, which checks every typed value first; Cancel
// leaves everything as it was and drops a geometry test. The animation slider and the
// ratings reset act at once.
#include "dialogs/font_samples.h"
#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class FontChooser;
class PreferencesUi;
class Reporter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class TabPages;

struct PreferencesParts {
    Settings& settings;
    TextStyles& textStyles;
    PreferencesUi& host;
    Reporter& reporter;
    FontChooser& chooser;
    QString programFolder;                 // holds "pics"
    QString dataFolder;                    // the user's data folder
};

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(PreferencesParts parts, QWidget* parent = nullptr);

    // Save: nothing is written when a typed value is wrong; the user is told which.
    void save();
    // Cancel, the Escape key and the window's close button alike.
    void reject() override;
    // Both ratings back to 1500 at once, after the user agrees.
    void resetRatings();
    // "Configure Board Data": the geometry boxes go to the test file and the board
    // shows the test position with them.
    void configureBoard();

    const FontSamples& samples() const { return samples_; }
    // The styles the style chooser offers.
    QStringList offeredStyles() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFibsTab();
    QWidget* buildBoardTab();
    QWidget* buildSoundsTab();
    QWidget* buildEngineTab();
    QWidget* buildFontsTab();
    QWidget* buildSampleGroup(SampleGroup group, const QString& caption, const char* fontButton,
                              const char* backButton);
    QCheckBox* addCheck(const char* objectName);
    void refill();
    void showSamples();
    void showRatings();
    bool showPreview(const QString& style);
    void showTray();
    // The colour the shown sample of a group stands on.
    qint32 sampleBackground(SampleGroup group) const;
    QString geometryTestPath() const;
    QString testDataFolder() const;
    QString testedStyle() const;

    PreferencesParts parts_;
    FontSamples samples_;
    TabPages* tabs_ = nullptr;
    QHash<QString, QCheckBox*> checks_;
    QLineEdit* host_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* pause_ = nullptr;
    QComboBox* styles_ = nullptr;
    QComboBox* plyPlay_ = nullptr;
    QComboBox* plyHints_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* tray_ = nullptr;
    QLabel* ratingYou_ = nullptr;
    QLabel* ratingGnu_ = nullptr;
    QWidget* geometryPanel_ = nullptr;
    QLabel* geometryWarning_ = nullptr;
    QLabel* geometryNote_ = nullptr;
    std::array<QLineEdit*, 8> geometryBoxes_{};
    std::array<QLabel*, FontSamples::count> sampleLabels_{};
    std::array<QRadioButton*, FontSamples::count> options_{};
    // The style the pending geometry test was made for.
    QString testStyle_;
};
