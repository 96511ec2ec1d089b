#include "test_crypto.h"
#include "updater/signature.h"
#include "updater/update_manifest.h"
#include <gtest/gtest.h>

namespace {

const QByteArray kHash = QByteArray(64, 'a');

TEST(UpdateManifest, ReadsTheFourFields)
{
    const auto parsed = parseUpdateManifest("version=2.2.0\r\nfile=brenvoke\r\nsize=1234\r\nsha256=" + kHash + "\r\n");
    ASSERT_TRUE(std::holds_alternative<UpdateManifest>(parsed)) << std::get<QString>(parsed).toStdString();
    const auto& manifest = std::get<UpdateManifest>(parsed);
    EXPECT_EQ(manifest.version, "2.2.0");
    EXPECT_EQ(manifest.file, "brenvoke");
    EXPECT_EQ(manifest.size, 1234);
    EXPECT_EQ(manifest.sha256, QByteArray(32, '\xaa'));
}

TEST(UpdateManifest, RefusesWhatIsNotAManifest)
{
    const QByteArray good = "version=2\nfile=brenvoke\nsize=10\nsha256=" + kHash + "\n";
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"no hash", "version=2\nfile=brenvoke\nsize=10\n"},
        {"short hash", "version=2\nfile=brenvoke\nsize=10\nsha256=abcd\n"},
        {"key twice", good + "size=11\n"},
        {"line without key", good + "junk\n"},
        {"size zero", "version=2\nfile=brenvoke\nsize=0\nsha256=" + kHash},
        {"size not a number", "version=2\nfile=brenvoke\nsize=ten\nsha256=" + kHash},
        {"size too large", "version=2\nfile=brenvoke\nsize=999999999999\nsha256=" + kHash},
        {"a path", "version=2\nfile=../../bin/sh\nsize=10\nsha256=" + kHash},
        {"an address", "version=2\nfile=https://elsewhere/x\nsize=10\nsha256=" + kHash},
        {"a hidden file", "version=2\nfile=.profile\nsize=10\nsha256=" + kHash},
        {"too long", good + QByteArray(5000, '#')},
        {"version not a number", "version=2.2-beta\nfile=brenvoke\nsize=10\nsha256=" + kHash},
        {"version empty", "version=\nfile=brenvoke\nsize=10\nsha256=" + kHash},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = parseUpdateManifest(c.text);
        ASSERT_TRUE(std::holds_alternative<QString>(parsed));
        EXPECT_FALSE(std::get<QString>(parsed).isEmpty());
    }
}

TEST(Signature, VerifiesOnlyTheMakersSignatureOfTheVeryText)
{
    SigningKey maker, stranger;
    const QByteArray text = "version=2\n";
    const QByteArray signature = maker.sign(text);
    EXPECT_TRUE(verifyEd25519(maker.publicKey(), text, signature));
    EXPECT_FALSE(verifyEd25519(stranger.publicKey(), text, signature));
    EXPECT_FALSE(verifyEd25519(maker.publicKey(), "version=3\n", signature));
    QByteArray flipped = signature;
    flipped[10] = char(flipped[10] ^ 1);
    EXPECT_FALSE(verifyEd25519(maker.publicKey(), text, flipped));
    EXPECT_FALSE(verifyEd25519(maker.publicKey(), text, signature.left(63)));
    EXPECT_FALSE(verifyEd25519(maker.publicKey().left(31), text, signature));
    EXPECT_FALSE(verifyEd25519({}, text, {}));
}

} // namespace
