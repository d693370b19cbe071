#include "engine/base/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/OpenedLibrary.h"

namespace engine {
namespace {

/// OpenSSL's digests, opened when the first one is made rather than with the program: only an error report signs
/// anything, and loading the library at every start would cost more than all its uses.
struct Crypto {
    decltype(&EVP_Digest) digest = nullptr;
    decltype(&EVP_sha1) sha1 = nullptr;
};

/// Null when the library or one of its functions is missing.
const Crypto* cryptoLibrary() {
    static const Crypto* opened = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        void* library = openLibrary("libcrypto.so.3");
        if (!library) return;
        static Crypto crypto;
        if (findFunction(library, crypto.digest, "EVP_Digest") && findFunction(library, crypto.sha1, "EVP_sha1"))
            opened = &crypto;
    });
    return opened;
}

} // namespace

std::string sha1Hex(std::string_view bytes) {
    const Crypto* crypto = cryptoLibrary();
    if (!crypto) return "";
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned length = 0;
    if (!crypto->digest(bytes.data(), bytes.size(), digest.data(), &length, crypto->sha1(), nullptr)) return "";

    std::string hex;
    for (unsigned i = 0; i < length; ++i) hex += format("%02x", digest[i]);
    return hex;
}

} // namespace engine
