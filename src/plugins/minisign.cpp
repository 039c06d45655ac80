/*
 * Checks minisign signatures of update packages with libsodium. A public key text is taken apart
 * into key id and Ed25519 key; verify then takes a signature text apart, compares the ids, checks
 * the signature over the package and last the one over the trusted comment, which it returns.
 * Decoded lengths are tested before any fixed offset is read. Malformed input and failed checks
 * come back as failures with their own texts.
 */
#include "plugins/minisign.hpp"

#include <sodium.h>

#include <optional>
#include <vector>

namespace app::minisign {

namespace {

using Bytes = std::vector<std::uint8_t>;

void ensure_sodium() {
    // Idempotent and safe from any thread; it only fails when no random source exists, which
    // verification does not need.
    static const int ready = sodium_init();
    (void)ready;
}

std::optional<Bytes> base64_bytes(std::string_view text) {
    ensure_sodium();
    // Four characters give three bytes; the extra 3 cover rounding and keep the buffer from being
    // empty. A key of 56 characters gets 45 bytes and uses 42.
    Bytes out(text.size() * 3 / 4 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium stops at the first character it does not know and still
    // reports success. Comparing `end` with the end of the text turns such leftovers, spaces
    // included, into a failure.
    if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size())
        return std::nullopt;
    out.resize(length);
    return out;
}

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> lines_of(std::string_view text) {
    // The lines are views into `text`, which must outlive them. A final line end adds no empty
    // line: "a\r\nb\n" gives "a" and "b".
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

constexpr std::string_view untrusted_prefix = "untrusted comment:";
constexpr std::string_view trusted_prefix = "trusted comment: ";

}  // namespace

Result<std::string> decode_base64_text(std::string_view base64, std::string_view what) {
    auto bytes = base64_bytes(base64);
    if (!bytes) return Failure{std::string{what} + " is not Base64"};
    return std::string(bytes->begin(), bytes->end());
}

Result<PublicKey> parse_public_key(std::string_view text) {
    auto lines = lines_of(text);
    // The comment line is optional, so a bare Base64 key is accepted too.
    std::size_t at = !lines.empty() && lines[0].starts_with(untrusted_prefix) ? 1 : 0;
    auto bytes = at < lines.size() ? base64_bytes(lines[at]) : std::nullopt;
    // 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, hence the offsets 2
    // and 10 below.
    if (!bytes || bytes->size() != 42 || (*bytes)[0] != 'E' || (*bytes)[1] != 'd')
        return Failure{"the update key is not a minisign public key"};
    PublicKey key{};
    std::copy(bytes->begin() + 2, bytes->begin() + 10, key.key_id.begin());
    std::copy(bytes->begin() + 10, bytes->end(), key.key.begin());
    return key;
}

bool verify_ed25519(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message,
                    std::span<const std::uint8_t> signature) {
    ensure_sodium();
    // libsodium reads fixed lengths through bare pointers, so a shorter span would be read past
    // its end.
    if (key.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), key.data()) == 0;
}

Result<std::string> verify(const PublicKey& key, std::string_view signature_text,
                           std::span<const std::uint8_t> message) {
    const Failure malformed{"the update's signature is not a minisign signature"};
    auto lines = lines_of(signature_text);
    // Lines after the fourth are ignored.
    if (lines.size() < 4 || !lines[0].starts_with(untrusted_prefix) || !lines[2].starts_with(trusted_prefix))
        return malformed;
    auto sig = base64_bytes(lines[1]);
    auto global = base64_bytes(lines[3]);
    // 74 bytes are 2 for the algorithm, 8 for the key id and 64 for the signature.
    if (!sig || sig->size() != 74 || !global || global->size() != crypto_sign_BYTES) return malformed;
    // "ED" signs the BLAKE2b hash of the package, "Ed" the package itself.
    const bool prehashed = (*sig)[0] == 'E' && (*sig)[1] == 'D';
    if (!prehashed && !((*sig)[0] == 'E' && (*sig)[1] == 'd'))
        return Failure{"the update's signature algorithm is unknown"};
    // A matching id proves nothing yet; the test gives a wrong key its own message before the
    // package is hashed.
    if (!std::equal(key.key_id.begin(), key.key_id.end(), sig->begin() + 2))
        return Failure{"the update was signed by another key"};
    std::span<const std::uint8_t> signature{sig->data() + 10, crypto_sign_BYTES};

    bool holds = false;
    if (prehashed) {
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> hash{};
        // The output length goes into BLAKE2b itself, so it must be the full 64 bytes; a shorter
        // hash would not be a prefix of this one.
        crypto_generichash(hash.data(), hash.size(), message.data(), message.size(), nullptr, 0);
        holds = verify_ed25519(key.key, hash, signature);
    } else {
        holds = verify_ed25519(key.key, message, signature);
    }
    if (!holds) return Failure{"the update's signature does not match the package"};

    // The trusted comment is signed together with the signature, so it cannot be swapped.
    auto comment = lines[2].substr(trusted_prefix.size());
    // The signed bytes are the 64 of the signature, then the comment without its prefix and line
    // end.
    Bytes signed_comment(signature.begin(), signature.end());
    signed_comment.insert(signed_comment.end(), comment.begin(), comment.end());
    if (!verify_ed25519(key.key, signed_comment, *global))
        return Failure{"the update's trusted comment does not match its signature"};
    return std::string{comment};
}

}  // namespace app::minisign
