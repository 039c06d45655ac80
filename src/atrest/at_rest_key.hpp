#pragma once
// The at-rest key in the desktop keychain: one Secret Service item per program (service = the
// application identifier, user "store-key") whose secret is 32 random bytes in standard Base64.
#include <functional>
#include <optional>
#include <string>

#include "framework/result.hpp"

namespace app::at_rest {

// What a lookup of the key's item found. The Secret Service lists a locked item by its attributes
// but hands out no secret for it: a dismissed unlock prompt, or one nobody can show, ends there
// without an error.
struct Stored {
    bool listed = false;                // an item with the key's attributes exists
    std::optional<std::string> secret;  // the secret of an item that could be read
};

template <typename T>
using Then = std::function<void(Result<T>)>;

// The keychain operations the key's rule needs. Each answers exactly once through its callback,
// possibly later (while the keychain shows a prompt); a failure carries the keychain's text.
struct Keychain {
    std::function<void(Then<Stored>)> read;
    std::function<void(const std::string& secret, Then<bool>)> write;
};

// The desktop's Secret Service through libsecret's asynchronous calls: the callbacks come back
// on the caller's main loop, which never waits for the bus or a prompt. Only the first lookup of
// a run may ask to unlock the keychain, so one start meets at most one unlock prompt.
Keychain secret_service_keychain(std::string identifier);

// A secret counts as a key only when it is standard Base64 (padded) of exactly 32 bytes.
bool is_stored_key(const std::string& secret);

// Answers the key, none when absent (and `create` is false), or a failure text. An item that
// exists but gives no secret is a locked keychain, never a missing key: it fails like any other
// read failure, writing its diagnostic line through `diagnose`, and no key is made over it.
void at_rest_key(Keychain keychain, bool create, std::function<void(const std::string&)> diagnose,
                 Then<std::optional<std::string>> done);

}  // namespace app::at_rest
