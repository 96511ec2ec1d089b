#include "mainwindow/session_link.h"

#include "program_fixture.h"

#include <gtest/gtest.h>

namespace {

// The rooms built before the session hold the link from the start: until the session
// is attached nothing is online and nothing goes out; then every call reaches it.
TEST(SessionLink, SendsNothingUntilTheSessionIsAttached)
{
    SessionLink link;
    RecordingLine session;
    EXPECT_FALSE(link.isOnline());
    EXPECT_FALSE(link.isConnected());
    EXPECT_FALSE(link.sendLine("board "));
    EXPECT_FALSE(link.sendLineUnchecked("who "));
    link.toggleReady();

    link.attach(&session);
    EXPECT_TRUE(link.isOnline());
    EXPECT_TRUE(link.isConnected());
    EXPECT_TRUE(link.sendLine("board "));
    EXPECT_TRUE(link.sendLineUnchecked("who "));
    link.toggleReady();
    EXPECT_TRUE(link.sendLine("join "));
    EXPECT_EQ(session.sent, (QStringList{"board ", "who ", "toggle ready ", "join "}));

    link.attach(nullptr);
    EXPECT_FALSE(link.sendLine("leave "));
    EXPECT_EQ(session.sent.size(), 4);
}

} // namespace
