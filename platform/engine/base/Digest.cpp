#include "engine/base/Digest.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kBlockBytes = 64;
/// Room for the message's length, in bits, at the end of the last block.
constexpr std::size_t kLengthBytes = 8;

class Sha1 {
public:
    void add(std::string_view bytes) {
        length_ += bytes.size();
        for (const char byte : bytes) {
            block_[filled_++] = static_cast<std::uint8_t>(byte);
            if (filled_ == kBlockBytes) compress();
        }
    }

    std::array<std::uint32_t, 5> finish() {
        const std::uint64_t bits = length_ * 8;
        block_[filled_++] = 0x80;
        if (filled_ > kBlockBytes - kLengthBytes) {
            while (filled_ < kBlockBytes) block_[filled_++] = 0;
            compress();
        }
        while (filled_ < kBlockBytes - kLengthBytes) block_[filled_++] = 0;
        for (int shift = 56; shift >= 0; shift -= 8) block_[filled_++] = static_cast<std::uint8_t>(bits >> shift);
        compress();
        return state_;
    }

private:
    void compress() {
        std::array<std::uint32_t, 80> words{};
        for (std::size_t index = 0; index < 16; ++index)
            words[index] = static_cast<std::uint32_t>(block_[4 * index]) << 24 |
                           static_cast<std::uint32_t>(block_[4 * index + 1]) << 16 |
                           static_cast<std::uint32_t>(block_[4 * index + 2]) << 8 | block_[4 * index + 3];
        for (std::size_t index = 16; index < words.size(); ++index)
            words[index] = std::rotl(words[index - 3] ^ words[index - 8] ^ words[index - 14] ^ words[index - 16], 1);

        auto [a, b, c, d, e] = state_;
        for (std::size_t round = 0; round < words.size(); ++round) {
            std::uint32_t mixed = 0;
            std::uint32_t constant = 0;
            if (round < 20) {
                mixed = (b & c) | (~b & d);
                constant = 0x5A827999;
            } else if (round < 40) {
                mixed = b ^ c ^ d;
                constant = 0x6ED9EBA1;
            } else if (round < 60) {
                mixed = (b & c) | (b & d) | (c & d);
                constant = 0x8F1BBCDC;
            } else {
                mixed = b ^ c ^ d;
                constant = 0xCA62C1D6;
            }
            const std::uint32_t next = std::rotl(a, 5) + mixed + e + constant + words[round];
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = next;
        }
        state_[0] += a;
        state_[1] += b;
        state_[2] += c;
        state_[3] += d;
        state_[4] += e;
        filled_ = 0;
    }

    std::array<std::uint32_t, 5> state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::array<std::uint8_t, kBlockBytes> block_{};
    std::size_t filled_ = 0;
    std::uint64_t length_ = 0;
};

} // namespace

std::string sha1Hex(std::string_view bytes) {
    Sha1 digest;
    digest.add(bytes);
    constexpr const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (const std::uint32_t word : digest.finish())
        for (int shift = 28; shift >= 0; shift -= 4) hex += kDigits[(word >> shift) & 0xF];
    return hex;
}

} // namespace engine
