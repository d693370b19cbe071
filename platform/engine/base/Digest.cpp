#include "engine/base/Digest.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <array>
#include <mutex>

#include "engine/base/Log.h"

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
        void* library = dlopen("libcrypto.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        static Crypto crypto;
        crypto.digest = reinterpret_cast<decltype(crypto.digest)>(dlsym(library, "EVP_Digest"));
        crypto.sha1 = reinterpret_cast<decltype(crypto.sha1)>(dlsym(library, "EVP_sha1"));
        if (crypto.digest && crypto.sha1) opened = &crypto;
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
