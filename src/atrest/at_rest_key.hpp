#pragma once
// The at-rest key in the desktop keychain: one Secret Service item per program (service = the
// application identifier, user "store-key") whose secret is 32 random bytes in standard Base64.
#include <functional>
#include <optional>
#include <string>

#include "framework/result.hpp"

namespace app::at_rest {

// The keychain operations the key's rule needs; the real one speaks the Secret Service.
struct Keychain {
    // The stored secret, none when there is no item; a failure carries the keychain's text.
    std::function<Result<std::optional<std::string>>()> read;
    std::function<Result<bool>(const std::string& secret)> write;
};

Keychain secret_service_keychain(std::string identifier);

// A secret counts as a key only when it is standard Base64 (padded) of exactly 32 bytes.
bool is_stored_key(const std::string& secret);

// The key, none when absent (and `create` is false), or a failure text. A read failure other than
// a missing item writes its diagnostic line through `diagnose` before failing.
Result<std::optional<std::string>> at_rest_key(const Keychain& keychain, bool create,
                                               const std::function<void(const std::string&)>& diagnose);

}  // namespace app::at_rest
