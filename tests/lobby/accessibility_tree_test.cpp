// The invitation windows and the player popup menu as a screen reader finds them: on
// the AT-SPI bus, asked through the accessibility registry like any assistive tool
// would, also after an invitation window was answered and closed. Runs only under
// run_accessibility_tests.sh, which gives the test a session bus of its own with its
// AT-SPI bus and an X server, and sets BRENVOKE_TEST_ATSPI.
#include "lobby/invitations.h"
#include "lobby/player_commands.h"
#include "lobby/player_menu.h"
#include "lobby_fixtures.h"
#include "lobby_test_fakes.h"
#include "recording_talk.h"
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An object of the accessibility tree: the bus name of its application and its path.
struct AtspiObject {
    QString service;
    QDBusObjectPath path;
};

} // namespace

Q_DECLARE_METATYPE(AtspiObject)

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

namespace {

// A client of the AT-SPI bus. The application under test answers on the same thread,
// so every call waits with the event loop running.
class AtspiClient {
public:
    AtspiClient()
    {
        qDBusRegisterMetaType<AtspiObject>();
        qDBusRegisterMetaType<QList<AtspiObject>>();
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            address_ = reply.arguments().constFirst().toString();
        if (!address_.isEmpty())
            bus_ = QDBusConnection::connectToBus(address_, QStringLiteral("atspi-test-client"));
    }
    ~AtspiClient() { QDBusConnection::disconnectFromBus(QStringLiteral("atspi-test-client")); }

    bool connected() const { return bus_.isConnected(); }
    QString address() const { return address_; }

    QList<AtspiObject> children(const AtspiObject& object) const
    {
        const QDBusMessage reply = call(object, "org.a11y.atspi.Accessible", "GetChildren", {});
        QList<AtspiObject> found;
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            reply.arguments().constFirst().value<QDBusArgument>() >> found;
        return found;
    }
    // The object's name; empty when it does not answer.
    QString name(const AtspiObject& object) const
    {
        const QDBusMessage reply = call(object, "org.freedesktop.DBus.Properties", "Get",
                                        {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return QString();
        return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
    }
    // The names of the programs the registry lists.
    QStringList applicationNames() const
    {
        QStringList names;
        for (const AtspiObject& app : children(desktop()))
            names.append(name(app));
        return names;
    }
    // This program as the registry lists it, if it does.
    std::optional<AtspiObject> application() const
    {
        for (const AtspiObject& app : children(desktop())) {
            if (name(app) == QCoreApplication::applicationName())
                return app;
        }
        return std::nullopt;
    }
    // The names of the program's windows in the tree.
    QStringList windowNames() const
    {
        QStringList names;
        if (const auto app = application()) {
            for (const AtspiObject& window : children(*app))
                names.append(name(window));
        }
        return names;
    }
    // The object of that widget in the program's part of the tree, found by the path
    // the bridge gives it (a popup is no child of the application).
    AtspiObject objectOf(QObject* object) const
    {
        const auto app = application();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        if (!app || !face)
            return {};
        const QString path = QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(face));
        return {app->service, QDBusObjectPath(path)};
    }
    QString roleName(const AtspiObject& object) const
    {
        const QDBusMessage reply = call(object, "org.a11y.atspi.Accessible", "GetRoleName", {});
        return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            ? reply.arguments().constFirst().toString() : QString();
    }
    QStringList childNames(const AtspiObject& object) const
    {
        QStringList names;
        for (const AtspiObject& child : children(object))
            names.append(name(child));
        return names;
    }

private:
    static AtspiObject desktop()
    {
        return {QStringLiteral("org.a11y.atspi.Registry"), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    }
    QDBusMessage call(const AtspiObject& object, const char* interface, const char* method,
                      const QVariantList& arguments) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path.path(),
                                                              QString::fromLatin1(interface),
                                                              QString::fromLatin1(method));
        message.setArguments(arguments);
        QDBusPendingCall pending = bus_.asyncCall(message, 5000);
        QTest::qWaitFor([&] { return pending.isFinished(); }, 6000);
        return pending.reply();
    }

    QString address_;
    QDBusConnection bus_{QString()};
};

class AccessibilityTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("BRENVOKE_TEST_ATSPI") != QLatin1String("1"))
            GTEST_SKIP() << "needs an AT-SPI bus and an X server: run by tests/lobby/run_accessibility_tests.sh";
        ASSERT_TRUE(atspi.connected()) << "no AT-SPI bus on the session bus";
        // The first question to the accessibility layer starts the platform's bridge,
        // which turns active once it has reached the AT-SPI bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "the platform's accessibility bridge never turned active";
        ASSERT_TRUE(QTest::qWaitFor([this] { return atspi.application().has_value(); }, 10000))
            << "the program never appeared on the AT-SPI bus " << atspi.address().toStdString() << "; it lists "
            << atspi.applicationNames().join(u',').toStdString();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    InviteWindow* invite(const char* name)
    {
        InviteWindow* window = invitations.openIncoming(QString::fromLatin1(name), QStringLiteral("5"), {});
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return window;
    }
    bool inTree(const QString& name) const
    {
        return QTest::qWaitFor([&] { return atspi.windowNames().contains(name); }, 5000);
    }

    AtspiClient atspi;
    InviteFixture fx;
    Invitations invitations{fx.doors()};
    PanelParts parts;
    PlayerPanel players{parts.doors()};
    RecordingTalk talk;
    QString whoSays;
    PlayerCommands commands{PlayerCommandsParts{parts.server, talk, players, whoSays, nullptr}};
    PlayerMenu menu{PlayerMenuParts{commands, players}};
};

TEST_F(AccessibilityTree, WindowsAndThePopupStayInTheTreeAfterAnInvitationCloses)
{
    // Answered, closed and gone: their places in memory are free again.
    for (const char* name : {"bob", "carol", "dave"}) {
        SCOPED_TRACE(name);
        InviteWindow* window = invite(name);
        ASSERT_TRUE(inTree(QStringLiteral("Invitation ") + QLatin1String(name)));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdInvite")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return invitations.openWindows().isEmpty(); }, 5000));
        flushDeletes();
    }
    invitations.openIncoming(QStringLiteral("erin"), QStringLiteral("5"), {});
    menu.popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));

    EXPECT_TRUE(inTree(QStringLiteral("Invitation erin"))) << atspi.windowNames().join(u',').toStdString();
    // A screen reader finds the popup by its path and reads its items.
    const AtspiObject popup = atspi.objectOf(&menu);
    EXPECT_TRUE(QTest::qWaitFor([&] { return atspi.roleName(popup) == QLatin1String("popup menu"); }, 5000))
        << "the popup menu answers as \"" << atspi.roleName(popup).toStdString() << '"';
    const QStringList items = atspi.childNames(popup);
    EXPECT_TRUE(items.contains("Watch") && items.contains("Friends (Add/Remove)")) << items.join(u',').toStdString();
    menu.hide();
}

} // namespace
