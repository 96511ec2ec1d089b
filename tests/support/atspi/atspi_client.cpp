#include "support/atspi/atspi_client.h"
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QDBusVariant>
#include <QTest>

namespace {

const QString kConnectionName = QStringLiteral("atspi-test-client");
constexpr int kReplyTimeoutMs = 5000;

// The roles a user types into, moves, picks from or reads row by row: each needs a name
// of its own. A combo box, a spin box and a grid are read as a whole, so the walk
// does not go into their parts.
struct ControlRole {
    const char* role;
    bool readAsWhole;
};
constexpr ControlRole kControlRoles[] = {
    {"text", false},      {"password text", false}, {"entry", false},      {"spin button", true},
    {"slider", false},    {"combo box", true},      {"table", true},       {"tree table", true},
    {"tree", true},       {"list", true},           {"list box", true},
};

const ControlRole* controlRole(const QString& role)
{
    for (const ControlRole& r : kControlRoles) {
        if (role == QLatin1String(r.role))
            return &r;
    }
    return nullptr;
}

// The object name of the widget behind an object of this program, to find it in the
// code; empty for another program's object or an unnamed widget.
QString widgetName(const AtspiObject& object)
{
    const QString path = object.path.path();
    bool isNumber = false;
    const uint id = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toUInt(&isNumber);
    QAccessibleInterface* face = isNumber ? QAccessible::accessibleInterface(QAccessible::Id(id)) : nullptr;
    return face && face->object() ? face->object()->objectName() : QString();
}

// One step of a path: the role, the place among its siblings, the name if any and,
// in braces, the widget's object name if it has one.
QString pathStep(const AtspiObject& object, const QString& role, int index, const QString& name)
{
    QString step = QStringLiteral("%1[%2]").arg(role).arg(index);
    if (!name.isEmpty())
        step += QStringLiteral(" \"%1\"").arg(name);
    if (const QString widget = widgetName(object); !widget.isEmpty())
        step += QStringLiteral(" {%1}").arg(widget);
    return step;
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& out, const AtspiObject& object)
{
    out.beginStructure();
    out << object.service << object.path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, AtspiObject& object)
{
    in.beginStructure();
    in >> object.service >> object.path;
    in.endStructure();
    return in;
}

AtspiClient::AtspiClient()
{
    qDBusRegisterMetaType<AtspiObject>();
    qDBusRegisterMetaType<QList<AtspiObject>>();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        address_ = reply.arguments().constFirst().toString();
    if (!address_.isEmpty())
        bus_ = QDBusConnection::connectToBus(address_, kConnectionName);
}

AtspiClient::~AtspiClient()
{
    QDBusConnection::disconnectFromBus(kConnectionName);
}

QList<AtspiObject> AtspiClient::children(const AtspiObject& object) const
{
    const QDBusMessage reply = call(object, "org.a11y.atspi.Accessible", "GetChildren", {});
    QList<AtspiObject> found;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> found;
    return found;
}

QString AtspiClient::name(const AtspiObject& object) const
{
    return property(object, "Name");
}

QString AtspiClient::description(const AtspiObject& object) const
{
    return property(object, "Description");
}

QString AtspiClient::roleName(const AtspiObject& object) const
{
    const QDBusMessage reply = call(object, "org.a11y.atspi.Accessible", "GetRoleName", {});
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        ? reply.arguments().constFirst().toString()
        : QString();
}

bool AtspiClient::hasState(const AtspiObject& object, AtspiState state) const
{
    const QDBusMessage reply = call(object, "org.a11y.atspi.Accessible", "GetState", {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    QList<quint32> words;
    reply.arguments().constFirst().value<QDBusArgument>() >> words;
    const int bit = int(state);
    return words.size() > bit / 32 && (words.at(bit / 32) >> (bit % 32)) & 1u;
}

QStringList AtspiClient::childNames(const AtspiObject& object) const
{
    QStringList names;
    for (const AtspiObject& child : children(object))
        names.append(name(child));
    return names;
}

QStringList AtspiClient::applicationNames() const
{
    return childNames(desktop());
}

std::optional<AtspiObject> AtspiClient::application() const
{
    for (const AtspiObject& app : children(desktop())) {
        if (name(app) == QCoreApplication::applicationName())
            return app;
    }
    return std::nullopt;
}

QList<AtspiObject> AtspiClient::windows() const
{
    const auto app = application();
    return app ? children(*app) : QList<AtspiObject>();
}

QStringList AtspiClient::windowNames() const
{
    QStringList names;
    for (const AtspiObject& window : windows())
        names.append(name(window));
    return names;
}

std::optional<AtspiObject> AtspiClient::window(const QString& windowName) const
{
    std::optional<AtspiObject> found;
    (void)QTest::qWaitFor(
        [&] {
            if (const auto app = application()) {
                for (const AtspiObject& window : children(*app)) {
                    if (name(window) == windowName)
                        found = window;
                }
            }
            return found.has_value();
        },
        kReplyTimeoutMs);
    return found;
}

AtspiObject AtspiClient::objectOf(QObject* object) const
{
    const auto app = application();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (!app || !face)
        return {};
    const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(face));
    return {app->service, QDBusObjectPath(path)};
}

QStringList AtspiClient::unnamedControls(const AtspiObject& root) const
{
    QStringList found;
    collectUnnamed(root, pathStep(root, roleName(root), 0, name(root)), found);
    return found;
}

void AtspiClient::collectUnnamed(const AtspiObject& object, const QString& path, QStringList& found) const
{
    // A control without a caption of its own takes its frame's title: two of them in
    // one frame then sound the same.
    const QString frameTitle = roleName(object) == QLatin1String("panel") ? name(object).trimmed() : QString();
    const QList<AtspiObject> kids = children(object);
    for (int i = 0; i < kids.size(); ++i) {
        const AtspiObject& kid = kids.at(i);
        const QString role = roleName(kid);
        const QString kidName = name(kid).trimmed();
        const QString kidPath = path + QStringLiteral(" / ") + pathStep(kid, role, i, kidName);
        const ControlRole* control = controlRole(role);
        if (control && kidName.isEmpty())
            found.append(QStringLiteral("%1 at %2").arg(role, kidPath));
        else if (control && !frameTitle.isEmpty() && kidName == frameTitle)
            found.append(QStringLiteral("%1 named only by its frame's title at %2").arg(role, kidPath));
        else if (role == QLatin1String("combo box") && !isLabelled(kid) && isOneOfItsItems(kid, kidName))
            found.append(QStringLiteral("%1 named only by its value at %2").arg(role, kidPath));
        if (!control || !control->readAsWhole)
            collectUnnamed(kid, kidPath, found);
    }
}

bool AtspiClient::isLabelled(const AtspiObject& object) const
{
    return !related(object, AtspiRelation::LabelledBy).isEmpty();
}

QList<AtspiObject> AtspiClient::related(const AtspiObject& object, AtspiRelation relation) const
{
    QList<AtspiObject> found;
    const QDBusMessage reply = call(object, "org.a11y.atspi.Accessible", "GetRelationSet", {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return found;
    // a(ua(so)): each relation's type and the objects it points at.
    const QDBusArgument relations = reply.arguments().constFirst().value<QDBusArgument>();
    relations.beginArray();
    while (!relations.atEnd()) {
        quint32 type = 0;
        QList<AtspiObject> targets;
        relations.beginStructure();
        relations >> type >> targets;
        relations.endStructure();
        if (type == quint32(relation))
            found += targets;
    }
    relations.endArray();
    return found;
}

std::optional<AtspiObject> AtspiClient::find(const AtspiObject& root, const QString& role,
                                             const std::optional<QString>& wanted) const
{
    if (roleName(root) == role && (!wanted || name(root) == *wanted))
        return root;
    for (const AtspiObject& child : children(root)) {
        if (auto found = find(child, role, wanted))
            return found;
    }
    return std::nullopt;
}

int AtspiClient::columnCount(const AtspiObject& table) const
{
    return propertyOf(table, "org.a11y.atspi.Table", "NColumns").toInt();
}

AtspiObject AtspiClient::cell(const AtspiObject& table, int row, int column) const
{
    return objectIn(call(table, "org.a11y.atspi.Table", "GetAccessibleAt", {row, column}));
}

AtspiObject AtspiClient::columnHeader(const AtspiObject& table, int column) const
{
    return objectIn(call(table, "org.a11y.atspi.Table", "GetColumnHeader", {column}));
}

AtspiObject AtspiClient::objectIn(const QDBusMessage& reply) const
{
    AtspiObject found;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> found;
    return found;
}

bool AtspiClient::isOneOfItsItems(const AtspiObject& combo, const QString& comboName) const
{
    // A combo box shows its value as its name, on this platform whenever it has one; a
    // screen reader then takes its caption from the labelled-by relation, and without
    // one reads only the item shown.
    for (const AtspiObject& part : children(combo)) {
        if (roleName(part) != QLatin1String("list"))
            continue;
        for (const QString& item : childNames(part)) {
            if (item.trimmed() == comboName)
                return true;
        }
    }
    return false;
}

AtspiObject AtspiClient::desktop()
{
    return {QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
}

QDBusMessage AtspiClient::call(const AtspiObject& object, const char* interface, const char* method,
                               const QVariantList& arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path.path(),
                                                          QString::fromLatin1(interface), QString::fromLatin1(method));
    message.setArguments(arguments);
    // The reply needs this thread's event loop; a loop of its own ends as soon as it is in.
    QDBusPendingCallWatcher pending(bus_.asyncCall(message, kReplyTimeoutMs));
    if (!pending.isFinished()) {
        QEventLoop loop;
        QObject::connect(&pending, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return pending.reply();
}

QString AtspiClient::property(const AtspiObject& object, const char* property) const
{
    return propertyOf(object, "org.a11y.atspi.Accessible", property).toString();
}

QVariant AtspiClient::propertyOf(const AtspiObject& object, const char* interface, const char* property) const
{
    const QDBusMessage reply = call(object, "org.freedesktop.DBus.Properties", "Get",
                                    {QString::fromLatin1(interface), QString::fromLatin1(property)});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return QVariant();
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

bool atspiRun()
{
    return qEnvironmentVariable("BRENVOKE_TEST_ATSPI") == QLatin1String("1");
}

::testing::AssertionResult waitUntilListed(const AtspiClient& atspi)
{
    if (!atspi.connected())
        return ::testing::AssertionFailure() << "no AT-SPI bus on the session bus";
    // The first question to the accessibility layer starts the platform's bridge, which
    // turns active once it has reached the AT-SPI bus.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        return ::testing::AssertionFailure() << "the platform's accessibility bridge never turned active";
    if (!QTest::qWaitFor([&] { return atspi.application().has_value(); }, 10000))
        return ::testing::AssertionFailure()
            << "the program never appeared on the AT-SPI bus " << atspi.address().toStdString() << "; it lists "
            << atspi.applicationNames().join(u',').toStdString();
    return ::testing::AssertionSuccess();
}
