// Game data as Blowfish hex text: save texts round-trip under the data key; other key sizes are refused.
#include "game/core/state/blowfish_hex_text.h"

#include <gtest/gtest.h>

#include "engine/crypto/crypto_error.h"
#include "engine/text/json.h"

namespace game {
namespace {

const std::string kDataKey = "pH7dev-Data#Key1";

TEST(BlowfishHexText, ASaveTextRoundTripsAndStaysValidJson) {
  const std::string save = R"({"username":"ana","nombre":"名字","Color":3,"misItems":[1,2,3]})";
  const std::string hex = EncryptToHexText(save, kDataKey);
  EXPECT_EQ(hex.size() % 16, 0u);
  EXPECT_EQ(DecryptFromHexText(hex, kDataKey), save);
  EXPECT_TRUE(engine::text::IsValidJson(DecryptFromHexText(hex, kDataKey)));
  EXPECT_FALSE(engine::text::IsValidJson(DecryptFromHexText(hex, "pH7dev-Volc@no02")));
}

TEST(BlowfishHexText, RefusesKeysThatAreNotSixteenBytes) {
  for (const std::string& key : {std::string(""), std::string(15, 'k'), std::string(17, 'k')}) {
    EXPECT_THROW(EncryptToHexText("x", key), engine::crypto::CryptoError) << key.size();
    EXPECT_THROW(DecryptFromHexText("00", key), engine::crypto::CryptoError) << key.size();
  }
}

}  // namespace
}  // namespace game
