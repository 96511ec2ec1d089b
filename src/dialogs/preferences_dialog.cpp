#include "dialogs/preferences_dialog.h"
#include "base/file_exists.h"
#include "dialogs/preference_values.h"
#include "dialogs/preferences_ui.h"
#include "dialogs/tab_pages.h"
#include "display/board_style.h"
#include "display/geometry_editor.h"
#include "base/reporter.h"
#include "platform/style_conversion.h"
#include "platform/spoken_text.h"
#include "session/server_hosts.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Preferences");
const QString kResetQuestion = QStringLiteral("Reset ratings to You-1500 Gnubg-1500?");
const QString kPreviewFailed = QStringLiteral("ComboxClick-");
const QString kGeometryWarning = QStringLiteral(
    "For advanced users only. If you input wrong data your computer could explode and cause worldwide climate "
    "changes");
const QString kGeometryNote =
    QStringLiteral("Click the configure button to see the changes, click save when you are done");
const QString kTestFile = QStringLiteral("testdata.txt");
// What a screen reader says of the controls whose captions do not say it all.
const QString kHostDescription = QStringLiteral("The host name of the server %1");
const QString kPortDescription = QStringLiteral("The port number of the server %1");
const QString kStylesCaption = QStringLiteral("Board style");
const QString kStylesDescription = QStringLiteral("The board's pictures; the preview below shows the one picked");
const QString kPreviewName = QStringLiteral("Preview of the board style");
const QString kTrayName = QStringLiteral("The board labels' background");
const QString kSpeedDescription =
    QStringLiteral("Checker animation speed, from Slower at the left end to Faster at the right end");
const QString kRatingYouDescription = QStringLiteral("Your offline rating against GnuBG");
const QString kRatingGnuDescription = QStringLiteral("GnuBG's offline rating against you");
constexpr int kResetRating = 1500;
constexpr QSize kPreviewSize(200, 150);
constexpr QSize kTraySize(260, 60);

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

QString ratingText(int rating)
{
    return QLatin1Char(' ') + QString::number(rating) + QLatin1Char(' ');
}

// The styles that can be chosen: sub-folders of "pics" whose pictures load.
QStringList loadableStyles(const QString& programFolder)
{
    QStringList styles;
    for (const QString& name : availableStyles(programFolder)) {
        if (loadBoardStyle(programFolder, name).style)
            styles.append(name);
    }
    return styles;
}

// The board picture a style shows: its own, or the default style's that it borrows.
QString boardPicture(const QString& programFolder, const QString& style)
{
    const QDir pics(picsFolder(programFolder));
    const QString own = pics.filePath(style + QStringLiteral("/board.jpg"));
    if (QFile::exists(own))
        return own;
    return pics.filePath(kDefaultStyle + QStringLiteral("/board.jpg"));
}

} // namespace

PreferencesDialog::PreferencesDialog(PreferencesParts parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , parts_(std::move(parts))
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(kCaption);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    tabs_ = named(new TabPages(this), "SSTab1");
    tabs_->addTab(buildFibsTab(), QStringLiteral("FiBs"));
    tabs_->addTab(buildBoardTab(), QStringLiteral("Board"));
    tabs_->addTab(buildSoundsTab(), QStringLiteral("Sounds"));
    tabs_->addTab(buildEngineTab(), QStringLiteral("GnuBG"));
    tabs_->addTab(buildFontsTab(), QStringLiteral("  Fonts   "));
    layout->addWidget(tabs_);

    auto* buttons = new QHBoxLayout;
    auto* ok = named(new QPushButton(QStringLiteral("&Save"), this), "cmdOk");
    auto* cancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel");
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::save);
    connect(cancel, &QPushButton::clicked, this, &PreferencesDialog::reject);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    speakValuesOfBoxes(*this);
}

QCheckBox* PreferencesDialog::addCheck(const char* objectName)
{
    for (const CheckSetting& c : checkSettings()) {
        if (qstrcmp(c.objectName, objectName) == 0) {
            auto* box = named(new QCheckBox(QString::fromLatin1(c.caption)), objectName);
            checks_.insert(box->objectName(), box);
            return box;
        }
    }
    return nullptr;
}

QWidget* PreferencesDialog::buildFibsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    for (const CheckSetting& c : checkSettings()) {
        if (c.place == CheckPlace::Fibs)
            layout->addWidget(addCheck(c.objectName));
    }
    // Kept where it always stood; no setting of its own.
    auto* botChat = named(new QCheckBox(QStringLiteral("Disable Bot chat"), tab), "prfBotChat");
    botChat->setEnabled(false);
    layout->addWidget(botChat);

    auto serverFrame = [tab](const QString& host, QLineEdit*& hostBox, QLineEdit*& portBox, const char* hostName,
                             const char* portName) {
        auto* frame = new QGroupBox(host, tab);
        auto* grid = new QGridLayout(frame);
        auto* hostCaption = caption(QStringLiteral("Host"), frame);
        auto* portCaption = caption(QStringLiteral("Port"), frame);
        grid->addWidget(hostCaption, 0, 0, Qt::AlignHCenter);
        grid->addWidget(portCaption, 0, 1, Qt::AlignHCenter);
        hostBox = named(new QLineEdit(host, frame), hostName);
        portBox = named(new QLineEdit(QString::number(kDefaultServerPort), frame), portName);
        // Named by their own captions, not by the frame's server name; the frame says
        // which server they belong to.
        hostCaption->setBuddy(hostBox);
        portCaption->setBuddy(portBox);
        hostBox->setAccessibleDescription(kHostDescription.arg(host));
        portBox->setAccessibleDescription(kPortDescription.arg(host));
        for (QLineEdit* box : {hostBox, portBox})
            box->setAlignment(Qt::AlignHCenter);
        portBox->setMaximumWidth(70);
        grid->addWidget(hostBox, 1, 0);
        grid->addWidget(portBox, 1, 1);
        return frame;
    };
    auto* servers = new QHBoxLayout;
    servers->addWidget(serverFrame(kDefaultServerHost, host_, port_, "prfHost", "prfPort"));
    QLineEdit* cloneHost = nullptr;
    QLineEdit* clonePort = nullptr;
    servers->addWidget(serverFrame(kCloneServerHost, cloneHost, clonePort, "prfHost2", "prfPort2"));
    // The clone's pair is shown for reference only: the login dialog offers both servers.
    cloneHost->setReadOnly(true);
    clonePort->setReadOnly(true);
    layout->addLayout(servers);
    layout->addStretch();
    return tab;
}

QWidget* PreferencesDialog::buildBoardTab()
{
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);

    auto* left = new QVBoxLayout;
    styles_ = named(new QComboBox(tab), "comboBoards");
    styles_->addItems(loadableStyles(parts_.programFolder));
    styles_->setAccessibleDescription(kStylesDescription);
    // A combo box is read by its caption and its value: it needs a caption of its own.
    auto* stylesCaption = caption(kStylesCaption, tab);
    stylesCaption->setBuddy(styles_);
    left->addWidget(stylesCaption);
    connect(styles_, &QComboBox::activated, this, [this] {
        if (!showPreview(styles_->currentText()))
            parts_.reporter.message(kPreviewFailed + QStringLiteral("the picture \"")
                                    + boardPicture(parts_.programFolder, styles_->currentText())
                                    + QStringLiteral("\" cannot be read"));
    });
    left->addWidget(styles_);
    preview_ = named(new QLabel(tab), "Image1");
    preview_->setFixedSize(kPreviewSize);
    preview_->setFrameShape(QFrame::Box);
    preview_->setScaledContents(true);
    preview_->setAccessibleName(kPreviewName);
    left->addWidget(preview_);
    for (const CheckSetting& c : checkSettings()) {
        if (c.place == CheckPlace::Board)
            left->addWidget(addCheck(c.objectName));
    }
    auto* speedCaption = caption(QStringLiteral("Animation Speed"), tab);
    left->addWidget(speedCaption);
    speed_ = named(new QSlider(Qt::Horizontal, tab), "HScroll1");
    speedCaption->setBuddy(speed_);
    speed_->setAccessibleDescription(kSpeedDescription);
    speed_->setRange(0, 1000);
    speed_->setSingleStep(10);
    speed_->setPageStep(100);
    // The new speed is in force at once, before and without Save.
    connect(speed_, &QSlider::valueChanged, this,
            [this](int position) { parts_.settings.prfAnimDelay = animDelayForSlider(position); });
    left->addWidget(speed_);
    auto* ends = new QHBoxLayout;
    ends->addWidget(caption(QStringLiteral("Slower"), tab));
    ends->addStretch();
    ends->addWidget(caption(QStringLiteral("Faster"), tab));
    left->addLayout(ends);
    auto* pauseRow = new QHBoxLayout;
    auto* pauseCaption = caption(QStringLiteral("Pause between roll and move( seconds.)"), tab);
    pause_ = named(new QLineEdit(tab), "prfDelay");
    pause_->setMaximumWidth(50);
    pauseCaption->setBuddy(pause_);
    pauseRow->addWidget(pauseCaption);
    pauseRow->addWidget(pause_);
    left->addLayout(pauseRow);
    left->addWidget(caption(QStringLiteral("Enter a number between 0 and 5"), tab));
    left->addStretch();
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    right->addWidget(caption(QStringLiteral("Custom Board Setup"), tab));
    auto* configure = named(new QPushButton(QStringLiteral("Configure Board Data"), tab), "cmdUpdate");
    connect(configure, &QPushButton::clicked, this, &PreferencesDialog::configureBoard);
    right->addWidget(configure);
    geometryWarning_ = new QLabel(kGeometryWarning, tab);
    geometryWarning_->setWordWrap(true);
    geometryWarning_->setMaximumWidth(180);
    right->addWidget(geometryWarning_);
    geometryPanel_ = named(new QWidget(tab), "Picture1");
    auto* grid = new QGridLayout(geometryPanel_);
    grid->setContentsMargins(0, 0, 0, 0);
    static constexpr const char* boxNames[] = {"txt_sp_left", "txt_sp_top", "txt_sp_bottom", "txt_sp_bar",
                                               "txt_sp_bearOffx", "txt_sp_bearOffy", "txt_sp_chipOffset",
                                               "txt_sp_cubex"};
    for (int i = 0; i < 8; ++i) {
        auto* box = named(new QLineEdit(geometryPanel_), boxNames[i]);
        box->setAlignment(Qt::AlignHCenter);
        box->setMaximumWidth(60);
        auto* label = caption(QString::fromLatin1(geometryCaptions()[size_t(i)]), geometryPanel_);
        label->setBuddy(box);
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        geometryBoxes_[size_t(i)] = box;
    }
    geometryPanel_->hide();
    right->addWidget(geometryPanel_);
    geometryNote_ = new QLabel(kGeometryNote, tab);
    geometryNote_->setWordWrap(true);
    geometryNote_->setMaximumWidth(180);
    geometryNote_->hide();
    right->addWidget(geometryNote_);
    right->addStretch();
    layout->addLayout(right);
    return tab;
}

QWidget* PreferencesDialog::buildSoundsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* columns = new QHBoxLayout;
    for (CheckPlace place : {CheckPlace::SoundsLeft, CheckPlace::SoundsRight}) {
        auto* column = new QVBoxLayout;
        for (const CheckSetting& c : checkSettings()) {
            if (c.place == place)
                column->addWidget(addCheck(c.objectName));
        }
        column->addStretch();
        columns->addLayout(column);
    }
    layout->addLayout(columns);
    layout->addWidget(addCheck("prfDisableSounds"));
    layout->addStretch();
    return tab;
}

QWidget* PreferencesDialog::buildEngineTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* settings = new QGroupBox(QStringLiteral("Settings"), tab);
    auto* settingsLayout = new QVBoxLayout(settings);
    for (const CheckSetting& c : checkSettings()) {
        if (c.place == CheckPlace::Engine)
            settingsLayout->addWidget(addCheck(c.objectName));
    }
    layout->addWidget(settings);

    auto* ratings = new QGroupBox(QStringLiteral("Ratings"), tab);
    auto* ratingGrid = new QGridLayout(ratings);
    ratingGrid->addWidget(caption(QStringLiteral("You"), ratings), 0, 0, Qt::AlignHCenter);
    ratingGrid->addWidget(caption(QStringLiteral("Gnubg"), ratings), 0, 1, Qt::AlignHCenter);
    auto ratingLabel = [ratings](const char* name) {
        auto* label = named(new QLabel(QStringLiteral("   1500  "), ratings), name);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setMinimumWidth(70);
        return label;
    };
    ratingYou_ = ratingLabel("lblRatingsYou");
    ratingGnu_ = ratingLabel("lblRatingsGnubg");
    ratingYou_->setAccessibleDescription(kRatingYouDescription);
    ratingGnu_->setAccessibleDescription(kRatingGnuDescription);
    ratingGrid->addWidget(ratingYou_, 1, 0);
    ratingGrid->addWidget(ratingGnu_, 1, 1);
    auto* reset = named(new QPushButton(QStringLiteral("&Reset"), ratings), "cmdRatingsReset");
    connect(reset, &QPushButton::clicked, this, &PreferencesDialog::resetRatings);
    ratingGrid->addWidget(reset, 1, 2);
    layout->addWidget(ratings);

    auto* plies = new QGroupBox(QStringLiteral("Gnu Ply"), tab);
    auto* plyGrid = new QGridLayout(plies);
    auto plyChooser = [plies](const char* name) {
        auto* combo = named(new QComboBox(plies), name);
        combo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
        return combo;
    };
    plyPlay_ = plyChooser("Combo1");
    plyHints_ = plyChooser("Combo2");
    auto* play = caption(QStringLiteral("Play"), plies);
    auto* hints = caption(QStringLiteral("Hints"), plies);
    play->setBuddy(plyPlay_);
    hints->setBuddy(plyHints_);
    plyGrid->addWidget(play, 0, 0);
    plyGrid->addWidget(plyPlay_, 0, 1);
    plyGrid->addWidget(hints, 1, 0);
    plyGrid->addWidget(plyHints_, 1, 1);
    layout->addWidget(plies);
    layout->addStretch();
    return tab;
}

QWidget* PreferencesDialog::buildSampleGroup(SampleGroup group, const QString& title, const char* fontButton,
                                             const char* backButton)
{
    auto* frame = new QGroupBox(title);
    auto* layout = new QVBoxLayout(frame);
    auto* optionsRow = new QHBoxLayout;
    auto* exclusive = new QButtonGroup(frame);
    // The samples of a group share one place; only the chosen one shows.
    QWidget* place = nullptr;
    if (group == SampleGroup::Labels) {
        tray_ = named(new QLabel(frame), "picTray");
        tray_->setFixedSize(kTraySize);
        tray_->setScaledContents(true);
        tray_->setAccessibleName(kTrayName);
        tray_->setAutoFillBackground(true);
        QPalette palette = tray_->palette();
        palette.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
        tray_->setPalette(palette);
        place = tray_;
    } else {
        place = new QWidget(frame);
        place->setFixedHeight(44);
    }
    auto* stack = new QGridLayout(place);
    const int from = FontSamples::first(group);
    for (int i = from; i < from + FontSamples::size(group); ++i) {
        const SampleSpec& spec = FontSamples::specs()[size_t(i)];
        auto* option = named(new QRadioButton(QString::fromLatin1(spec.caption), frame), spec.option);
        exclusive->addButton(option);
        optionsRow->addWidget(option);
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on)
                return;
            samples_.show(i);
            showSamples();
        });
        auto* sample = named(new QLabel(QString::fromLatin1(spec.text), place), spec.label);
        sample->setAlignment(Qt::AlignCenter);
        stack->addWidget(sample, 0, 0);
        sampleLabels_[size_t(i)] = sample;
        options_[size_t(i)] = option;
    }
    optionsRow->addStretch();
    layout->addLayout(optionsRow);
    auto* sampleRow = new QHBoxLayout;
    sampleRow->addWidget(place, 1);
    auto* font = named(new QPushButton(QStringLiteral("font"), frame), fontButton);
    auto* back = named(new QPushButton(QStringLiteral("bkground"), frame), backButton);
    connect(font, &QPushButton::clicked, this, [this, group] {
        if (samples_.chooseFont(group, sampleBackground(group), parts_.chooser, this))
            showSamples();
    });
    connect(back, &QPushButton::clicked, this, [this, group] {
        if (samples_.chooseBackground(group, parts_.chooser, this))
            showSamples();
    });
    // The board labels stand on the tray picture and take no background of their own.
    back->setEnabled(group != SampleGroup::Labels);
    sampleRow->addWidget(font);
    sampleRow->addWidget(back);
    layout->addLayout(sampleRow);
    return frame;
}

QWidget* PreferencesDialog::buildFontsTab()
{
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(buildSampleGroup(SampleGroup::Shouts, QStringLiteral("Shouts"), "cmdChangeFont", "cmdChangeBk"));
    layout->addWidget(buildSampleGroup(SampleGroup::Kibitz, QStringLiteral("Kibitz/Chat/Server"), "cmdChangeFont2",
                                       "cmdChangeBk2"));
    layout->addWidget(buildSampleGroup(SampleGroup::Labels, QStringLiteral("Score-Pips-Names"), "cmdChangeFont3",
                                       "cmdChangeBk3"));
    layout->addStretch();
    for (SampleGroup group : {SampleGroup::Shouts, SampleGroup::Kibitz, SampleGroup::Labels})
        options_[size_t(samples_.shown(group))]->setChecked(true);
    return tab;
}

void PreferencesDialog::showEvent(QShowEvent* event)
{
    // Filled when shown, not when activated: coming back from a chooser or another
    // window keeps what the user has changed.
    if (!event->spontaneous())
        refill();
    QDialog::showEvent(event);
}

void PreferencesDialog::refill()
{
    Settings& s = parts_.settings;
    for (const CheckSetting& c : checkSettings())
        checks_.value(QString::fromLatin1(c.objectName))->setChecked(s.*c.setting);
    if (!s.prfHost.isEmpty())
        host_->setText(s.prfHost);
    if (s.prfPort >= 1)
        port_->setText(QString::number(s.prfPort));
    pause_->setText(pauseText(s.prfDelay));
    plyPlay_->setCurrentText(QString::number(s.prfGnuPlyEval));
    plyHints_->setCurrentText(QString::number(s.prfGnuPlyHint));
    styles_->setCurrentText(s.prfBoardStyle);
    // Moving the slider recomputes the animation delay, as a move by the user does.
    if (s.prfScrollVal >= 0 && s.prfScrollVal <= 1000)
        speed_->setValue(s.prfScrollVal);
    samples_.fill(s, parts_.textStyles);
    showSamples();
    showRatings();
    const GeometryFields fields = geometryFields(parts_.host.geometry());
    for (std::size_t i = 0; i < fields.size(); ++i)
        geometryBoxes_[i]->setText(fields[i]);
    showPreview(styles_->currentText());
    showTray();
}

void PreferencesDialog::showSamples()
{
    for (int i = 0; i < FontSamples::count; ++i) {
        const Sample& sample = samples_.at(i);
        const SampleGroup group = FontSamples::specs()[size_t(i)].group;
        QLabel* label = sampleLabels_[size_t(i)];
        label->setFont(fontOf(sample.font));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colourOf(sample.font.colour));
        palette.setColor(QPalette::Window, colourOf(sample.back));
        label->setPalette(palette);
        label->setAutoFillBackground(group != SampleGroup::Labels);
        label->setVisible(samples_.shown(group) == i);
    }
}

void PreferencesDialog::showRatings()
{
    ratingYou_->setText(ratingText(parts_.settings.prfRatingYou));
    ratingGnu_->setText(ratingText(parts_.settings.prfRatingGnu));
}

bool PreferencesDialog::showPreview(const QString& style)
{
    if (style.isEmpty())
        return false;
    const QImage picture(boardPicture(parts_.programFolder, style));
    if (picture.isNull())
        return false;
    preview_->setPixmap(QPixmap::fromImage(picture));
    return true;
}

void PreferencesDialog::showTray()
{
    const QString tray = QDir(picsFolder(parts_.programFolder))
                             .filePath(parts_.settings.prfBoardStyle + QStringLiteral("/picTray.jpg"));
    if (!fileExists(tray))
        return;
    const QImage picture(tray);
    if (!picture.isNull())
        tray_->setPixmap(QPixmap::fromImage(picture));
}

qint32 PreferencesDialog::sampleBackground(SampleGroup group) const
{
    if (group != SampleGroup::Labels)
        return samples_.at(samples_.shown(group)).back;
    // The board labels stand on the tray picture: its colour on the whole.
    const QPixmap tray = tray_->pixmap();
    if (tray.isNull())
        return storedColour(tray_->palette().color(QPalette::Window));
    return storedColour(tray.toImage().scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0));
}

QStringList PreferencesDialog::offeredStyles() const
{
    QStringList styles;
    for (int i = 0; i < styles_->count(); ++i)
        styles.append(styles_->itemText(i));
    return styles;
}

QString PreferencesDialog::testDataFolder() const
{
    return parts_.dataFolder + QLatin1Char('/');
}

QString PreferencesDialog::geometryTestPath() const
{
    return testDataFolder() + kTestFile;
}

QString PreferencesDialog::testedStyle() const
{
    // A test left from an earlier run belongs to the style shown now.
    return testStyle_.isEmpty() ? parts_.settings.prfBoardStyle : testStyle_;
}

void PreferencesDialog::configureBoard()
{
    geometryWarning_->hide();
    geometryPanel_->show();
    geometryNote_->show();
    GeometryFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = geometryBoxes_[i]->text();
    Settings& s = parts_.settings;
    const GeometryFiles files{parts_.programFolder, testDataFolder(), s.prfBoardStyle};
    if (!writeGeometryTestFile(files, fields, parts_.reporter))
        return;
    testStyle_ = s.prfBoardStyle;
    parts_.host.showGeometryTest();
}

void PreferencesDialog::save()
{
    TypedValues typed{host_->text(), port_->text(), pause_->text(), plyPlay_->currentText(),
                      plyHints_->currentText(), std::nullopt};
    if (!geometryPanel_->isHidden()) {
        std::array<QString, 8> boxes;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = geometryBoxes_[i]->text();
        typed.geometry = boxes;
    }
    if (const QString refused = checkTypedValues(typed); !refused.isEmpty()) {
        parts_.reporter.message(refused);
        return;
    }

    Settings& s = parts_.settings;
    for (const CheckSetting& c : checkSettings())
        s.*c.setting = checks_.value(QString::fromLatin1(c.objectName))->isChecked();
    storeTypedValues(typed, s);
    parts_.host.showWinChances(s.prfChance);

    // A pending geometry test becomes the geometry of the style it was made for.
    if (fileExists(geometryTestPath()))
        keepGeometryTestFile(GeometryFiles{parts_.programFolder, testDataFolder(), testedStyle()}, parts_.reporter);
    testStyle_.clear();
    const QString style = styles_->currentText();
    if (!style.isEmpty() && style != s.prfBoardStyle)
        parts_.host.applyBoardStyle(style);
    s.prfScrollVal = speed_->value();

    samples_.store(s, parts_.textStyles);
    parts_.host.applyTextStyles();
    parts_.host.applyLabelFonts();
    hide();
}

void PreferencesDialog::reject()
{
    if (fileExists(geometryTestPath())) {
        dropGeometryTestFile(GeometryFiles{parts_.programFolder, testDataFolder(), testedStyle()});
        parts_.host.restoreGeometry();
    }
    testStyle_.clear();
    QDialog::reject();
}

void PreferencesDialog::resetRatings()
{
    if (!parts_.reporter.ask(kResetQuestion))
        return;
    parts_.settings.prfRatingGnu = kResetRating;
    parts_.settings.prfRatingYou = kResetRating;
    showRatings();
}
