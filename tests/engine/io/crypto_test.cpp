#include "engine/io/crypto.h"

#include "harness/engine_test.h"

namespace {

TEST(Crypto, MatchesThePublishedDigests) {
    EXPECT_EQ(Strings::ToHex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Strings::ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(Strings::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")).starts_with("5bdcc146bf60"));
}

TEST(Crypto, DrawsFreshBytesOfAnyLengthAndUuidsOfTheirForm) {
    // More than the kernel hands out in one read when a signal comes.
    for (const int count : {0, 1, 16, 1 << 20}) EXPECT_EQ(Crypto::RandomBytes(count).size(), size_t(count));
    EXPECT_NE(Crypto::RandomBytes(32), Crypto::RandomBytes(32));

    const std::string uuid = Crypto::NewUuid();
    ASSERT_EQ(uuid.size(), 36u);
    EXPECT_EQ(uuid[14], '4');
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos);
    EXPECT_EQ(uuid[8], '-');
    EXPECT_NE(uuid, Crypto::NewUuid());
}

TEST(DataCipher, MatchesATextMadeWithTheOpensslTool) {
    const std::string known = "gROVrVOR7XYD38QrtlTcpQ==";
    EXPECT_EQ(DataCipher::EncryptText("crème"), known);
    EXPECT_EQ(DataCipher::DecryptText(known), "crème");
    EXPECT_EQ(DataCipher::DecryptText(DataCipher::EncryptText("")), "");
    EXPECT_THROW(DataCipher::DecryptText(known, "another pass phrase"), CryptoError);
    EXPECT_THROW(DataCipher::DecryptText(known.substr(0, 20)), CryptoError);
}

}  // namespace
