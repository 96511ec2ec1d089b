#pragma once
// The accessibility tree as a screen reader reads it: over the AT-SPI bus, asked
// through the registry like any assistive tool would. The program under test answers
// on this same thread, so every question waits with the event loop running.
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

class QDBusArgument;
class QDBusMessage;
class QObject;

// An object of the accessibility tree: the bus name of its application and its path.
struct AtspiObject {
    QString service;
    QDBusObjectPath path;
};
Q_DECLARE_METATYPE(AtspiObject)

QDBusArgument& operator<<(QDBusArgument& out, const AtspiObject& object);
const QDBusArgument& operator>>(const QDBusArgument& in, AtspiObject& object);

// The AT-SPI states the tests read (the numbers of the AT-SPI state set).
enum class AtspiState { Focused = 12, Selectable = 22, Selected = 23, Showing = 25 };
// The AT-SPI relations the tests read.
enum class AtspiRelation : quint32 { LabelFor = 1, LabelledBy = 2 };

class AtspiClient {
public:
    AtspiClient();
    ~AtspiClient();
    AtspiClient(const AtspiClient&) = delete;
    AtspiClient& operator=(const AtspiClient&) = delete;

    bool connected() const { return bus_.isConnected(); }
    QString address() const { return address_; }

    QList<AtspiObject> children(const AtspiObject& object) const;
    // The object's name and description; empty when it does not answer.
    QString name(const AtspiObject& object) const;
    QString description(const AtspiObject& object) const;
    QString roleName(const AtspiObject& object) const;
    bool hasState(const AtspiObject& object, AtspiState state) const;
    QStringList childNames(const AtspiObject& object) const;
    // Whether a label on the screen names the object (the labelled-by relation).
    bool isLabelled(const AtspiObject& object) const;
    // The objects the object stands in that relation to.
    QList<AtspiObject> related(const AtspiObject& object, AtspiRelation relation) const;
    // The first object under root (depth first, root included) of that role, and of
    // that name when one is given.
    std::optional<AtspiObject> find(const AtspiObject& root, const QString& role,
                                    const std::optional<QString>& name = std::nullopt) const;
    // A table's number of columns, one of its cells and a column's header.
    int columnCount(const AtspiObject& table) const;
    AtspiObject cell(const AtspiObject& table, int row, int column) const;
    AtspiObject columnHeader(const AtspiObject& table, int column) const;

    // The names of the programs the registry lists.
    QStringList applicationNames() const;
    // This program as the registry lists it, if it does.
    std::optional<AtspiObject> application() const;
    // The program's windows in the tree, and their names.
    QList<AtspiObject> windows() const;
    QStringList windowNames() const;
    // The program's window of that name, once it is in the tree (waits a while).
    std::optional<AtspiObject> window(const QString& name) const;
    // The object of that widget in the program's part of the tree, found by the path
    // the bridge gives it (a popup is no child of the application).
    AtspiObject objectOf(QObject* object) const;

    // Every box, slider, combo box and grid under `root` that a screen reader would
    // announce without a name, or (a combo box without a label) by the item it shows,
    // each as its role and its path from `root`.
    QStringList unnamedControls(const AtspiObject& root) const;

private:
    static AtspiObject desktop();
    QDBusMessage call(const AtspiObject& object, const char* interface, const char* method,
                      const QVariantList& arguments) const;
    QString property(const AtspiObject& object, const char* property) const;
    QVariant propertyOf(const AtspiObject& object, const char* interface, const char* property) const;
    AtspiObject objectIn(const QDBusMessage& reply) const;
    void collectUnnamed(const AtspiObject& object, const QString& path, QStringList& found) const;
    bool isOneOfItsItems(const AtspiObject& combo, const QString& comboName) const;

    QString address_;
    QDBusConnection bus_{QString()};
};

// Whether this run has an AT-SPI bus and an X server of its own; else the tests skip.
bool atspiRun();
inline constexpr const char* kAtspiRunner =
    "needs an AT-SPI bus and an X server: run by tests/support/run_accessibility_tests.sh";
// Waits until the platform's bridge is active and the registry lists this program.
::testing::AssertionResult waitUntilListed(const AtspiClient& atspi);
