#include "platform/keychain_secret_store.h"
#include "support/memory_secret_store.h"
#include <gtest/gtest.h>

namespace {

// The real keyring is used only inside the private session that run_keyring_tests.sh
// sets up; anywhere else these tests must not touch the user's keyring.
class KeyringSecretStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("BRENVOKE_TEST_KEYRING") != QLatin1String("1"))
            GTEST_SKIP() << "needs the private keyring of run_keyring_tests.sh";
    }
    KeychainSecretStore store_;
};

TEST_F(KeyringSecretStore, StoresReadsBackAndRemovesAPassword)
{
    const QString user = QStringLiteral("keyring-test-user");
    ASSERT_TRUE(store_.storePassword(user, QStringLiteral("s3cret ~ pässword")).ok());
    const SecretResult read = store_.readPassword(user);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.value, QStringLiteral("s3cret ~ pässword"));

    EXPECT_TRUE(store_.removePassword(user).ok());
    EXPECT_EQ(store_.readPassword(user).status, SecretResult::Status::NotFound);
}

TEST_F(KeyringSecretStore, KeepsPasswordsApartByUserAndReplacesOnStore)
{
    ASSERT_TRUE(store_.storePassword("alice", "first").ok());
    ASSERT_TRUE(store_.storePassword("bob", "other").ok());
    ASSERT_TRUE(store_.storePassword("alice", "second").ok());
    EXPECT_EQ(store_.readPassword("alice").value, "second");
    EXPECT_EQ(store_.readPassword("bob").value, "other");
    store_.removePassword("alice");
    store_.removePassword("bob");
}

TEST_F(KeyringSecretStore, ReadOfAnUnknownUserIsNotFound)
{
    const SecretResult read = store_.readPassword("nobody-stored-this");
    EXPECT_EQ(read.status, SecretResult::Status::NotFound);
    EXPECT_TRUE(read.value.isEmpty());
}

TEST(SecretStoreWithoutKeyring, ReportsNotAvailableInsteadOfStoring)
{
    // A session bus that does not exist: no keyring can answer.
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brenvoke-test-bus");
    KeychainSecretStore store(5000);
    const SecretResult stored = store.storePassword("alice", "secret");
    const SecretResult read = store.readPassword("alice");
    if (saved.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    EXPECT_EQ(stored.status, SecretResult::Status::NotAvailable);
    EXPECT_FALSE(stored.error.isEmpty());
    EXPECT_EQ(read.status, SecretResult::Status::NotAvailable);
    EXPECT_TRUE(read.value.isEmpty());
}

TEST(MemorySecretStoreFake, BehavesLikeAKeyringAndCanPlayNone)
{
    MemorySecretStore store;
    EXPECT_EQ(store.readPassword("alice").status, SecretResult::Status::NotFound);
    EXPECT_TRUE(store.storePassword("alice", "pw").ok());
    EXPECT_EQ(store.readPassword("alice").value, "pw");
    EXPECT_TRUE(store.removePassword("alice").ok());
    EXPECT_EQ(store.removePassword("alice").status, SecretResult::Status::NotFound);
    store.setAvailable(false);
    EXPECT_EQ(store.storePassword("alice", "pw").status, SecretResult::Status::NotAvailable);
    EXPECT_TRUE(store.passwords().isEmpty());
}

} // namespace
