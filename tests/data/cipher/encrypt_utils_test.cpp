/*
 * Checks the default cipher against a fixed vector in both directions, and the random form by a
 * round trip, since its output differs on each call.
 */
#include "data/cipher/encrypt_utils.h"

#include "harness/engine_test.h"

TEST(EncryptUtils, AgreesBothWaysWithTheOpensslCommand) {
    // From "openssl kdf" (PBKDF2 of the settings' pass phrase and salt) and "openssl enc -aes-256-cbc".
    const std::string vector = "YPRsqLLCaPCxNX1Ep9/O0w==";
    EXPECT_EQ(EncryptUtils::EncryptStringDefault("Crème brûlée"), vector);
    EXPECT_EQ(EncryptUtils::DecryptStringDefault(vector), "Crème brûlée");
    EXPECT_ANY_THROW(EncryptUtils::DecryptText(vector, "another phrase"));
}

TEST(EncryptUtils, TheRandomFormHidesEqualTextsAndRefusesAShortOne) {
    const std::string cipher = EncryptUtils::EncryptStringRandom("tea", "key");
    EXPECT_NE(cipher, EncryptUtils::EncryptStringRandom("tea", "key"));
    EXPECT_EQ(EncryptUtils::DecryptStringRandom(cipher, "key"), "tea");
    // The plain form is refused even with the right text and key, so the two forms cannot be
    // mixed.
    EXPECT_ANY_THROW(EncryptUtils::DecryptStringRandom(EncryptUtils::EncryptText("tea", "key"), "key"));
}
