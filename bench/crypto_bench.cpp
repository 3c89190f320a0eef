// Blowfish hex text of a 300 KB save text against OpenSSL's raw Blowfish-ECB over the same bytes.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <string>

#include "engine/crypto/hex_text.h"

namespace {

// Times the hex text form of Blowfish in both directions and sets each beside a bare Blowfish-ECB
// pass through OpenSSL. All four benchmarks share one key and one text, which is built on first
// use and fetched before the timed loops. Throughput is counted in plain text bytes on both sides,
// so the rates compare directly.
const std::string kKey = "pH7dev-Data#Key1";

// A save-like JSON text of 300 KB (a multiple of 8, so both sides cipher the same bytes).
const std::string& SaveText() {
  static const std::string text = [] {
    std::string t = "{\"username\":\"ana\",\"misItems\":[";
    // An entry is 66 characters, as the remainders keep the numbers at four digits and one. From
    // the 30-character opening, 4654 entries reach 307194, past the limit of 307136; the closing
    // brace makes 307195 and the resize adds five spaces.
    for (int i = 0; t.size() < 300 * 1024 - 64; ++i) {
      t += "{\"item\":" + std::to_string(1000 + i % 900) + ",\"cantidad\":" + std::to_string(i % 7) +
           ",\"content\":\"|type:customShirt|t:Tobble\"},";
    }
    // Turns the last entry's trailing comma into the closing bracket.
    t.back() = ']';
    t += "}";
    t.resize(300 * 1024, ' ');
    return t;
  }();
  return text;
}

void SetMegabytes(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Baseline: the library's own ECB loop (legacy provider), key scheduled once outside the timing.
class RawBlowfish {
 public:
  RawBlowfish() {
    legacy_ = OSSL_PROVIDER_load(nullptr, "legacy");
    // Loading a provider explicitly turns off OpenSSL's automatic fallback to the default one, so
    // it is loaded by hand too.
    base_ = OSSL_PROVIDER_load(nullptr, "default");
    cipher_ = EVP_CIPHER_fetch(nullptr, "BF-ECB", nullptr);
    ctx_ = EVP_CIPHER_CTX_new();
  }
  ~RawBlowfish() {
    // The context and cipher go before the providers that implement them.
    EVP_CIPHER_CTX_free(ctx_);
    EVP_CIPHER_free(cipher_);
    if (legacy_) OSSL_PROVIDER_unload(legacy_);
    if (base_) OSSL_PROVIDER_unload(base_);
  }
  bool Ready() const { return cipher_ != nullptr && ctx_ != nullptr; }

  bool Run(const std::string& in, std::string& out, bool encrypt) {
    int written = 0, last = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(kKey.data());
    // The cipher is chosen first without a key, because the key length must be set before the key
    // is scheduled. This happens on every call, so it counts in the timed loop.
    if (EVP_CipherInit_ex2(ctx_, cipher_, nullptr, nullptr, encrypt ? 1 : 0, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_key_length(ctx_, static_cast<int>(kKey.size())) != 1 ||
        EVP_CipherInit_ex2(ctx_, nullptr, key, nullptr, encrypt ? 1 : 0, nullptr) != 1) {
      return false;
    }
    // With padding, encrypting 307200 bytes would write 307208, past the end of an output sized
    // like the input. Without it the input must be whole 8-byte blocks, or the final step fails.
    EVP_CIPHER_CTX_set_padding(ctx_, 0);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    return EVP_CipherUpdate(ctx_, o, &written, reinterpret_cast<const unsigned char*>(in.data()),
                            static_cast<int>(in.size())) == 1 &&
           EVP_CipherFinal_ex(ctx_, o + written, &last) == 1;
  }

 private:
  OSSL_PROVIDER* legacy_ = nullptr;
  OSSL_PROVIDER* base_ = nullptr;
  EVP_CIPHER* cipher_ = nullptr;
  EVP_CIPHER_CTX* ctx_ = nullptr;
};

// Decryption also runs over the plain text: ECB accepts any whole blocks, and only the time
// matters, not the output.
void RawEcb(benchmark::State& state, bool encrypt) {
  RawBlowfish raw;
  if (!raw.Ready()) {
    state.SkipWithError("OpenSSL legacy provider (Blowfish) not available");
    return;
  }
  const std::string& in = SaveText();
  std::string out(in.size(), '\0');
  for (auto _ : state) {
    if (!raw.Run(in, out, encrypt)) {
      state.SkipWithError("Blowfish-ECB failed");
      return;
    }
    benchmark::DoNotOptimize(out.data());
  }
  SetMegabytes(state, in.size());
}

void BM_Baseline_RawBlowfishEcbEncrypt(benchmark::State& state) {
  RawEcb(state, true);
}
void BM_Baseline_RawBlowfishEcbDecrypt(benchmark::State& state) {
  RawEcb(state, false);
}

// The hex text form includes the key schedule, the zero fill and the hex step on every call.
void BM_HexTextEncrypt(benchmark::State& state) {
  const std::string& text = SaveText();
  for (auto _ : state) benchmark::DoNotOptimize(engine::crypto::EncryptHexText(kKey, text));
  SetMegabytes(state, text.size());
}

void BM_HexTextDecrypt(benchmark::State& state) {
  const std::string& text = SaveText();
  const std::string hex = engine::crypto::EncryptHexText(kKey, text);
  // Checked once before timing, so a broken round trip reports an error instead of a speed.
  if (engine::crypto::DecryptHexText(kKey, hex) != text) {
    state.SkipWithError("hex text did not round-trip");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::crypto::DecryptHexText(kKey, hex));
  // Counts the plain text, not the longer hex input.
  SetMegabytes(state, text.size());
}

}  // namespace

BENCHMARK(BM_Baseline_RawBlowfishEcbEncrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexTextEncrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_RawBlowfishEcbDecrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HexTextDecrypt)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
