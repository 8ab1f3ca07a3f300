/*
 * Runs a buffer through an OpenSSL cipher in one call. Both public directions share one helper and
 * differ only in a flag; the helper first puts the settings through the check that callers can
 * also make themselves. No state lasts between calls.
 */
#include "platform/aes_cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {

namespace {

std::optional<std::vector<uint8_t>> run(const CipherSettings& settings, std::span<const uint8_t> in, bool encrypt) {
    // Guarantees that the name resolves and the lengths fit: OpenSSL gets key and IV as bare
    // pointers and reads as many bytes as the cipher needs.
    if (cipherSettingsProblem(settings)) return std::nullopt;
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(settings.name.c_str());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const unsigned char* iv = settings.iv.empty() ? nullptr : settings.iv.data();
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, settings.key.data(), iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Leaves room for the padding block. With aes-128-cbc, enciphering 20 bytes reserves 52: the
    // update writes 16, the final step 16, and the result is cut to 32.
    std::vector<uint8_t> out(in.size() + static_cast<size_t>(EVP_CIPHER_get_block_size(cipher)) + 16);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) != 1)
        return std::nullopt;
    int last = 0;
    // Deciphering fails here when the padding is wrong or the data ends inside a block.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

}  // namespace

std::optional<std::string> cipherSettingsProblem(const CipherSettings& settings) {
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(settings.name.c_str());
    if (!cipher) return "unknown cipher \"" + settings.name + "\"";
    auto keyLength = static_cast<size_t>(EVP_CIPHER_get_key_length(cipher));
    if (settings.key.size() != keyLength)
        return "the cipher key must be " + std::to_string(keyLength) + " bytes, not " +
               std::to_string(settings.key.size());
    auto ivLength = static_cast<size_t>(EVP_CIPHER_get_iv_length(cipher));
    if (settings.iv.size() != ivLength)
        return "the cipher IV must be " + std::to_string(ivLength) + " bytes, not " +
               std::to_string(settings.iv.size());
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> encipher(const CipherSettings& settings, std::span<const uint8_t> plain) {
    return run(settings, plain, true);
}

std::optional<std::vector<uint8_t>> decipher(const CipherSettings& settings, std::span<const uint8_t> data) {
    return run(settings, data, false);
}

}  // namespace platform
