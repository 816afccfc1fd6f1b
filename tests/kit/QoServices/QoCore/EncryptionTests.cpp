/*
 * Tests text encryption from the cipher up to the preferences that rely on it. The utility is held
 * against a published example, then against round trips, unreadable input and settings of the
 * wrong size, and Base64 gets its own cases. The preferences tests write through an encrypting
 * wrapper into a map in memory, so they can look at the stored text directly or plant text that
 * was never encrypted. The helpers turn hex into the Base64 settings that the utility takes.
 */
#include "QoServices/QoCore/Base64.h"
#include "QoServices/QoCore/EncryptedPreferences.h"
#include "QoServices/QoCore/EncryptionUtility.h"

#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

// The CBC-AES256 example of the published block-cipher modes recommendation.
constexpr const char* KEY_HEX = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr const char* VECTOR_HEX = "000102030405060708090a0b0c0d0e0f";
// Sixty-four bytes, four whole cipher blocks, so the padding falls in a block of its own.
constexpr const char* PLAIN_HEX = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* CIPHER_HEX = "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                   "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";
// The example leaves padding out; with PKCS#7 a whole block of 0x10 follows, encrypted after the last.
constexpr const char* PADDING_BLOCK_HEX = "3f461796d6b0d6b2e0c2a72b4d80e644";

std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Digits are taken in pairs: "6b" becomes one byte, 107. A last digit without a partner is
    // dropped, and stoi throws if a pair doesn't start with a hex digit.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string{hex.substr(i, 2)}, nullptr, 16)));
    }
    return bytes;
}

// EncryptionSettings carries key and vector as Base64 text, so the hex goes through raw bytes
// first.
EncryptionSettings Settings(std::string_view keyHex, std::string_view vectorHex) {
    return {Base64::Encode(FromHex(keyHex)), Base64::Encode(FromHex(vectorHex))};
}

const EncryptionSettings KNOWN = Settings(KEY_HEX, VECTOR_HEX);
// The vector is the same as in KNOWN, so a difference in results comes from the key alone.
const EncryptionSettings OTHER_KEY =
    Settings("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", VECTOR_HEX);

TEST(EncryptionUtilityTest, MatchesTheKnownAnswer) {
    const EncryptionUtility encryption{KNOWN};
    const std::string cipher = encryption.Encrypt(FromHex(PLAIN_HEX));
    // Encrypt returns Base64, so it is decoded before the comparison: 64 bytes of text and 16 of
    // padding make 80.
    EXPECT_EQ(Base64::Decode(cipher), FromHex(std::string{CIPHER_HEX} + PADDING_BLOCK_HEX));
    EXPECT_EQ(encryption.Decrypt(cipher), FromHex(PLAIN_HEX));
    // Nine bytes are padded to one block of 16, which Base64 writes as 24 characters. The fixed
    // text pins the whole format down.
    EXPECT_EQ(encryption.Encrypt("quillmoor"), "J5jySZHXKH98W4hupu1a+g==");
}

TEST(EncryptionUtilityTest, RoundTripsAnyText) {
    const EncryptionUtility encryption{KNOWN};
    // The lengths matter: the empty text still encrypts to a full block of padding, and the
    // 16-byte text needs a second block for it. The last text has characters of several bytes.
    for (const std::string text :
         {"", "quillmoor", "sixteen bytes!!!", "drops \xF0\x9F\x92\xA7 and \xC3\xB1"}) {
        EXPECT_EQ(encryption.Decrypt(encryption.Encrypt(text)), text) << text;
    }
}

TEST(EncryptionUtilityTest, TextThatDoesNotDecryptGivesNothing) {
    const EncryptionUtility encryption{KNOWN};
    const EncryptionUtility other{OTHER_KEY};
    // Key, vector and text are fixed, so the outcome is the same on every run.
    EXPECT_FALSE(other.Decrypt(encryption.Encrypt("coins=120")).has_value());
    // In order: no block at all, characters outside the alphabet, a missing padding sign, three
    // bytes, and 15 bytes, one short of a block.
    for (const char* text : {"", "not base64!", "J5jySZHXKH98W4hupu1a+g=", "AAAA", "J5jySZHXKH98W4hupu1a"}) {
        EXPECT_FALSE(encryption.Decrypt(text).has_value()) << text;
    }
}

TEST(EncryptionUtilityTest, RefusesKeysAndVectorsOfTheWrongSize) {
    // Wrong settings fail in the constructor, before anything can be encrypted with them. Here the
    // key has four bytes, and in the next case the vector has two.
    EXPECT_THROW(EncryptionUtility(Settings("00112233", VECTOR_HEX)), std::invalid_argument);
    EXPECT_THROW(EncryptionUtility(Settings(KEY_HEX, "0011")), std::invalid_argument);
    EXPECT_THROW(EncryptionUtility(EncryptionSettings{"not base64", KNOWN.initializationVector}),
                 std::invalid_argument);
    EXPECT_THROW(EncryptionUtility(EncryptionSettings{}), std::invalid_argument);
}

TEST(Base64Test, EncodesAndRefusesMalformedText) {
    EXPECT_EQ(Base64::Encode(""), "");
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64::Decode("Zm9vYg=="), "foob");
    EXPECT_EQ(Base64::Decode("Zm9vYmFy"), "foobar");
    // In order: seven characters, a space inside, too much padding, a single digit whose six bits
    // can't fill a byte, padding in the middle, and a character of the URL alphabet.
    for (const char* text : {"Zm9vYg=", "Zm9v Yg==", "Zg===", "Z===", "Zm=vYg==", "Zm9-"}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

/// Preferences kept in memory.
class MemoryPreferences final : public quill::IPreferences {
public:
    std::optional<std::string> GetString(const std::string& key) const override {
        const auto found = values.find(key);
        // A missing key gives nothing, while a stored empty string is a value; the tests below
        // depend on the difference.
        return found != values.end() ? std::optional{found->second} : std::nullopt;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    std::optional<int> GetInt(const std::string& key) const override {
        const auto text = GetString(key);
        // stoi throws on text that isn't a number, so this suits values written by SetInt.
        return text ? std::optional{std::stoi(*text)} : std::nullopt;
    }
    void SetInt(const std::string& key, int value) override { values[key] = std::to_string(value); }
    bool HasKey(const std::string& key) const override { return values.contains(key); }
    void DeleteKey(const std::string& key) override { values.erase(key); }
    void DeleteAll() override { values.clear(); }
    void Save() override {}

    // Public so that tests can read the raw stored text and plant their own.
    std::map<std::string, std::string> values;
};

class EncryptedPreferencesTest : public ::testing::Test {
protected:
    // Members are built in this order, and preferences takes the other two, so it has to stay
    // last.
    MemoryPreferences storage;
    EncryptionUtility encryption{KNOWN};
    EncryptedPreferences preferences{storage, encryption};
};

TEST_F(EncryptedPreferencesTest, ValuesReadBackAndAreStoredEncrypted) {
    preferences.SetInt("coins", -120);
    preferences.SetFloat("volume", 0.1f);
    preferences.SetFloat("tiny", 1e-20f);
    preferences.SetBool("music", true);
    preferences.SetBool("sounds", false);
    preferences.SetString("name", "Ada");
    preferences.SetString("blank", "");

    // Every default differs from the stored value, so a silent fallback would show. The floats are
    // compared exactly: their text form has to restore the same float, even for 1e-20.
    EXPECT_EQ(preferences.GetInt("coins", 0), -120);
    EXPECT_EQ(preferences.GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(preferences.GetFloat("tiny", 0.0f), 1e-20f);
    EXPECT_TRUE(preferences.GetBool("music", false));
    EXPECT_FALSE(preferences.GetBool("sounds", true));
    EXPECT_EQ(preferences.GetString("name", "?"), "Ada");
    // A stored empty string comes back as itself and not as the default.
    EXPECT_EQ(preferences.GetString("blank", "?"), "");

    // Keys are stored as they are and values encrypted. Decrypting shows the text form: 0.1 in its
    // short form and booleans as "True".
    EXPECT_EQ(encryption.Decrypt(storage.values.at("coins")), "-120");
    EXPECT_EQ(encryption.Decrypt(storage.values.at("volume")), "0.1");
    EXPECT_EQ(encryption.Decrypt(storage.values.at("music")), "True");
    EXPECT_EQ(encryption.Decrypt(storage.values.at("name")), "Ada");
}

TEST_F(EncryptedPreferencesTest, UnreadableValuesGiveTheDefault) {
    // These two bypass the wrapper, so they hold text that doesn't decrypt. The next two decrypt
    // well but aren't clean numbers.
    storage.values["plain"] = "120";
    storage.values["empty"] = "";
    preferences.SetString("word", "many");
    preferences.SetString("padded", " 7 ");
    const EncryptionUtility other{OTHER_KEY};
    // Shares the storage but not the key, so it finds the entries and can't read them.
    const EncryptedPreferences otherKey{storage, other};

    EXPECT_EQ(preferences.GetInt("missing", 5), 5);
    EXPECT_EQ(preferences.GetInt("plain", 5), 5);
    EXPECT_EQ(preferences.GetInt("empty", 5), 5);
    EXPECT_EQ(preferences.GetInt("word", 5), 5);
    // Spaces around a number are accepted, so " 7 " reads as 7 and not as the default 5.
    EXPECT_EQ(preferences.GetInt("padded", 5), 7);
    EXPECT_EQ(preferences.GetFloat("word", 2.5f), 2.5f);
    EXPECT_TRUE(preferences.GetBool("word", true));
    EXPECT_EQ(preferences.GetString("plain", "default"), "default");
    EXPECT_EQ(preferences.GetString("empty", "default"), "default");
    EXPECT_EQ(otherKey.GetString("word", "default"), "default");

    preferences.DeleteKey("word");
    // Deletion has to reach the storage itself, not just hide the value from the wrapper.
    EXPECT_FALSE(storage.HasKey("word"));
    EXPECT_EQ(preferences.GetString("word", "gone"), "gone");
    preferences.DeleteAll();
    EXPECT_FALSE(storage.HasKey("padded"));
}

} // namespace
} // namespace quillmoor
