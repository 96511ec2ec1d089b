#include "platform/spoken_text.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

namespace {

const QString kFilled = QStringLiteral("filled");
const QString kEmpty = QStringLiteral("empty");

QString joined(const QString& first, const QString& about)
{
    if (about.isEmpty())
        return first;
    return first + QStringLiteral("; ") + about;
}

// Keeps a box's value in its description, before what the description said when it
// came; a child of its box, so a box is followed once however often it is asked.
class ValueInDescription : public QObject {
public:
    static void follow(QLineEdit& box)
    {
        if (auto* speaker = startOn(box)) {
            QObject::connect(&box, &QLineEdit::textChanged, speaker, [speaker] { speaker->describeLine(); });
            speaker->describeLine();
            // A box tells its caret's first place once, at its first focus and before
            // the focus itself; a screen reader takes that for the arrival and says
            // nothing. Told now, where the caret stands, the first focus is heard.
            box.setCursorPosition(box.cursorPosition());
        }
    }
    static void follow(QComboBox& box)
    {
        if (auto* speaker = startOn(box)) {
            QObject::connect(&box, &QComboBox::currentTextChanged, speaker, [speaker] { speaker->describeChoice(); });
            speaker->describeChoice();
        }
    }

private:
    ValueInDescription(QWidget& box) : QObject(&box), box_(box), about_(box.accessibleDescription()) {}
    static ValueInDescription* startOn(QWidget& box)
    {
        const QObjectList& children = box.children();
        if (std::any_of(children.begin(), children.end(),
                        [](const QObject* child) { return dynamic_cast<const ValueInDescription*>(child); }))
            return nullptr;
        return new ValueInDescription(box);
    }
    void describeLine()
    {
        const auto& line = static_cast<QLineEdit&>(box_);
        setAccessibleDescriptionIfChanged(box_, line.echoMode() == QLineEdit::Normal
                                                    ? describedValue(line.text(), about_)
                                                    : describedPassword(!line.text().isEmpty(), about_));
    }
    void describeChoice()
    {
        setAccessibleDescriptionIfChanged(box_, describedValue(static_cast<QComboBox&>(box_).currentText(), about_));
    }

    QWidget& box_;
    const QString about_;
};

constexpr Qt::TextInteractionFlags kReadable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

} // namespace

void setAccessibleNameIfChanged(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

void setAccessibleDescriptionIfChanged(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}

QString describedValue(const QString& value, const QString& about)
{
    return joined(value.isEmpty() ? kEmpty : value, about);
}

QString describedPassword(bool filled, const QString& about)
{
    return joined(filled ? kFilled : kEmpty, about);
}

void speakValuesOfBoxes(QWidget& window)
{
    for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
        // An editable combo box's typing line is the combo box's own text, read with it.
        if (!qobject_cast<QComboBox*>(box->parentWidget()))
            speakValueOf(*box);
    }
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!box->isEditable())
            speakValueOf(*box);
    }
}

void speakValueOf(QLineEdit& box)
{
    ValueInDescription::follow(box);
}

void speakValueOf(QComboBox& box)
{
    ValueInDescription::follow(box);
}

void makeReadablePane(QPlainTextEdit& pane)
{
    pane.setReadOnly(true);
    pane.setTextInteractionFlags(kReadable);
}

void makeReadablePane(QTextEdit& pane)
{
    pane.setReadOnly(true);
    pane.setTextInteractionFlags(kReadable);
}
