/*
 * Compresses and expands buffers with zlib, and converts bytes to and from Base64 through OpenSSL
 * and hex by hand. The functions keep no state between calls. The decoders build their output in a
 * local buffer and give it up when a check fails, so a caller never receives partial data.
 */
#include "platform/codecs.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <climits>

namespace platform {

namespace {
// A negative value tells zlib that there is no header or checksum; 15 is the largest window. Both
// directions must use the same format.
int windowBits(ZFormat format) {
    return format == ZFormat::Raw ? -15 : 15;
}
}  // namespace

std::optional<Bytes> inflateBytes(std::span<const uint8_t> in, size_t maxSize, ZFormat format) {
    z_stream z{};
    if (inflateInit2(&z, windowBits(format)) != Z_OK) return std::nullopt;
    Bytes out;
    uint8_t chunk[16384];
    size_t offset = 0;  // input handed over so far; zlib takes at most UINT_MAX at a time
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        // Refills only when zlib has used up the previous piece, as next_in still points into it
        // until then.
        if (z.avail_in == 0 && offset < in.size()) {
            const size_t n = std::min<size_t>(in.size() - offset, UINT_MAX);
            z.next_in = const_cast<Bytef*>(in.data() + offset);
            z.avail_in = uInt(n);
            offset += n;
        }
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        const size_t produced = sizeof chunk - z.avail_out;
        // Checked before the chunk is appended, so out never grows past maxSize. Exactly maxSize
        // is accepted, and the error also overrides a stream that has just ended.
        if (out.size() + produced > maxSize) rc = Z_BUF_ERROR;
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk, chunk + produced);
        // No progress and nothing left to give: the stream was cut.
        if (rc == Z_OK && produced == 0 && z.avail_in == 0 && offset == in.size()) {
            rc = Z_DATA_ERROR;
            break;
        }
    }
    // The stream may end before the input does; bytes left in zlib's piece or not yet handed over
    // make the whole input invalid.
    const bool whole = rc == Z_STREAM_END && z.avail_in == 0 && offset == in.size();
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

Bytes deflateBytes(std::span<const uint8_t> in, int level, ZFormat format) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, windowBits(format), 9, Z_DEFAULT_STRATEGY);
    // deflateBound is the worst case for the settings made above, which lets a single Z_FINISH
    // call complete the stream without a loop.
    Bytes out(deflateBound(&z, in.size()));
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = uInt(in.size());
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string base64Encode(std::span<const uint8_t> in) {
    // Each started group of 3 bytes gives 4 characters: 4 bytes give 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a NUL after them, which falls on the string's own terminator.
    std::string out(4 * ((in.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), in.data(), int(in.size()));
    out.resize(size_t(n));
    return out;
}

// The characters are checked here because EVP_DecodeBlock by itself tolerates white space around
// the text.
std::optional<Bytes> base64Decode(std::string_view in) {
    if (in.size() % 4 != 0) return std::nullopt;
    size_t pad = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        const bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            if (i + 2 < in.size()) return std::nullopt;  // padding only in the last two places
            ++pad;
        } else if (!letter || pad > 0) {
            // Also catches a letter after padding, as in "AB=C", where the '=' itself is in a
            // permitted place.
            return std::nullopt;
        }
    }
    Bytes out(in.size() / 4 * 3);
    if (in.empty()) return out;
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(in.data()), int(in.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" gives n = 3 with pad = 2, leaving the
    // single byte 0x41.
    out.resize(size_t(n) - pad);
    return out;
}

std::string hexEncode(std::span<const uint8_t> in) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(in.size() * 2);
    for (uint8_t b : in) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

std::optional<Bytes> hexDecode(std::string_view in) {
    if (in.size() % 2 != 0) return std::nullopt;
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    Bytes out;
    out.reserve(in.size() / 2);
    for (size_t i = 0; i < in.size(); i += 2) {
        // The even length checked above guarantees the second digit. "3F" gives 3 and 15, so 3 <<
        // 4 | 15 = 63.
        const int hi = value(in[i]), lo = value(in[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(uint8_t(hi << 4 | lo));
    }
    return out;
}

}  // namespace platform
