#pragma once
// Signatures in the minisign format over Ed25519, checked with libsodium. An update package runs
// as the program, so it is accepted only with a valid signature by the key the build carries.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/result.hpp"

namespace app::minisign {

struct PublicKey {
    std::array<std::uint8_t, 8> key_id;
    std::array<std::uint8_t, 32> key;
};

// The text of a public-key file ("untrusted comment: …" and the Base64 line), or that line alone.
Result<PublicKey> parse_public_key(std::string_view text);

// Standard Base64 of a text, as the build carries the key and the update manifest a signature.
Result<std::string> decode_base64_text(std::string_view base64, std::string_view what);

// Plain Ed25519: whether `signature` (64 bytes) signs `message` under `key` (32 bytes).
bool verify_ed25519(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message,
                    std::span<const std::uint8_t> signature);

// Checks the text of a signature file against `message`: the key id must be the key's, the
// signature of the message (legacy form "Ed") or of its BLAKE2b-512 hash (prehashed form "ED")
// must hold, and so must the global signature over that signature and the trusted comment.
// The failure says which of these did not hold; success answers the trusted comment.
Result<std::string> verify(const PublicKey& key, std::string_view signature_text,
                           std::span<const std::uint8_t> message);

}  // namespace app::minisign
