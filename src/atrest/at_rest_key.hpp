#pragma once
// The at-rest key in the desktop keychain: one Secret Service item per program (service = the
// application identifier, user "store-key") whose secret is 32 random bytes in standard Base64.
// A second item (user "interim-keys") holds keys that sealed data while data under another key
// was kept aside, so that both open once the first key is back in the keychain.
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
Keychain secret_service_keychain(std::string identifier, std::string user = "store-key");

inline constexpr const char* kInterimKeysUser = "interim-keys";

// A secret counts as a key only when it is standard Base64 (padded) of exactly 32 bytes.
bool is_stored_key(const std::string& secret);

// Answers the key, none when absent (and `create` is false), or a failure text. An item that
// exists but gives no secret is a locked keychain, never a missing key: it fails like any other
// read failure, writing its diagnostic line through `diagnose`, and no key is made over it.
void at_rest_key(Keychain keychain, bool create, std::function<void(const std::string&)> diagnose,
                 Then<std::optional<std::string>> done);

// The interim keys an item's secret holds: stored keys, one per line; any other line is left out.
std::vector<std::string> interim_keys_from(const std::string& secret);

// Answers the interim keys; none when there is no item. A locked item or a failed read fails, as
// for the key itself: nothing is written over an item that could not be read.
void interim_keys(Keychain keychain, Then<std::vector<std::string>> done);

// Adds `key` to the interim keys when it is not there yet, or removes it (`keep` false), and reads
// the item back: true once it holds exactly the changed list.
void change_interim_keys(Keychain keychain, std::string key, bool keep, Then<bool> done);

}  // namespace app::at_rest
