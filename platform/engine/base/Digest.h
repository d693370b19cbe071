#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The SHA-1 digest of `bytes`, as forty lower-case hex digits: what the web service signs its requests with. Empty
/// when the digest cannot be made.
std::string sha1Hex(std::string_view bytes);

} // namespace engine
