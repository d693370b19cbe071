/*
 * Checks sha1Hex against known digests, with message lengths chosen around the 64-byte block,
 * where padding is easiest to get wrong.
 */
#include "engine/base/Digest.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;

namespace {

TEST(Digest, Sha1MatchesTheStandardsVectorsAcrossBlockEdges) {
    std::string everyByte(256, '\0');
    // Counting up from zero through 256 steps gives each byte value once, zero and those above 127
    // included, so a digest that stops at a zero or mishandles signed characters shows up.
    std::iota(everyByte.begin(), everyByte.end(), '\0');
    const std::pair<std::string, const char*> kCases[]{
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        // The longest message whose length still fits in its one block, and the shortest that needs a second.
        {std::string(55, 'a'), "c1c8bbdc22796e28c0e15163d20899b65621d65a"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(64, 'a'), "0098ba824b5c16427bd7a1122a5a442a25ec644d"},
        {everyByte, "4916d6bdb7f78e6803698cab32d1586ea457dfc8"},
        {std::string(1'000'000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const auto& [message, digest] : kCases) EXPECT_EQ(sha1Hex(message), digest) << message.size() << " bytes";
}

} // namespace
