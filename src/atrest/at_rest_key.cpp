/*
 * Fetches, creates and checks the text keys kept in the desktop's keychain through libsecret. A
 * Keychain is a pair of asynchronous functions, read and write; at_rest_key and the interim key
 * functions work on that pair alone and never call libsecret themselves. The two that write follow
 * one path: read, decide, write, then read back, and after a write they report success only if the
 * same content returns. A locked keychain is a failure and not a missing key, so a key that merely
 * can't be seen is not replaced. The flag that limits unlock prompts is shared by the whole
 * process.
 */
#include "atrest/at_rest_key.hpp"

#include <glib.h>
#include <libsecret/secret.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace app::at_rest {

namespace {

const SecretSchema* key_schema() {
    // Attributes only: another build's schema name must still find the same item.
    static const SecretSchema schema = {"app.quorvane.AtRestKey",
                                        SECRET_SCHEMA_DONT_MATCH_NAME,
                                        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {"username", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// The first lookup of this run may ask to unlock the keychain; later ones (the page's "Try
// again") only read what is unlocked by then, so a dismissed prompt does not come back.
std::atomic<bool> unlock_asked{false};

std::string error_text(GError* error) {
    // The store call can fail without giving an error, so a null pointer gets a general text. The
    // error is freed here, and callers must not use it afterwards.
    std::string text = error && error->message ? error->message : "the keychain failed";
    if (error) g_error_free(error);
    return text;
}

// Gives 32 random bytes as base64, which is 44 characters and so has the form is_stored_key asks
// for.
Result<std::string> random_key_text() {
    std::array<unsigned char, 32> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop
        // continues from what it has got until the array is full.
        ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure{std::strerror(errno)};
        }
        got += static_cast<std::size_t>(n);
    }
    gchar* text = g_base64_encode(bytes.data(), bytes.size());
    std::string out{text};
    g_free(text);
    std::fill(bytes.begin(), bytes.end(), 0);
    return out;
}

// The found items as the key's rule sees them: listed at all, and the first secret that can be
// read (a key before any other text).
Stored stored_from(GList* items) {
    Stored out;
    for (GList* l = items; l; l = l->next) {
        out.listed = true;
        SecretValue* value = secret_item_get_secret(SECRET_ITEM(l->data));
        if (!value) continue;  // locked: no secret was loaded
        if (const gchar* text = secret_value_get_text(value)) {
            // The first text found is held, and it gives way just once, when it is no key and a
            // later one is. For the texts "x", key A, key B the result is A.
            if (!out.secret || (!is_stored_key(*out.secret) && is_stored_key(text))) out.secret = text;
        }
        secret_value_unref(value);
    }
    return out;
}

template <typename T>
struct Pending {
    Then<T> then;
};

void on_searched(GObject*, GAsyncResult* result, gpointer data) {
    // Takes over the object allocated when the search began, so it is freed on either way out,
    // after the callback has run.
    std::unique_ptr<Pending<Stored>> pending{static_cast<Pending<Stored>*>(data)};
    GError* error = nullptr;
    GList* items = secret_service_search_finish(nullptr, result, &error);
    if (error) {
        g_list_free_full(items, g_object_unref);
        pending->then(Failure{error_text(error)});
        return;
    }
    Stored stored = stored_from(items);
    g_list_free_full(items, g_object_unref);
    pending->then(std::move(stored));
}

void on_stored(GObject*, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Pending<bool>> pending{static_cast<Pending<bool>*>(data)};
    GError* error = nullptr;
    gboolean ok = secret_password_store_finish(result, &error);
    if (error || !ok) {
        pending->then(Failure{error_text(error)});
        return;
    }
    pending->then(true);
}

}  // namespace

bool is_stored_key(const std::string& secret) {
    // 32 bytes are 43 characters of data and one "=" of padding; the last data character carries
    // only four bits, so it is one of the sixteen that leave the two spare bits zero.
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // These stand at places 0, 4, 8 and so on up to 60 of the alphabet, the values whose two
    // lowest bits are zero.
    static constexpr std::string_view last = "AEIMQUYcgkosw048";
    if (secret.size() != 44 || secret[43] != '=') return false;
    // 42 characters of six bits make 252, and the four bits of the next one bring the total to
    // 256, which is 32 bytes. That character, at index 42, has its own stricter test below.
    for (std::size_t i = 0; i < 42; ++i)
        if (alphabet.find(secret[i]) == std::string_view::npos) return false;
    return last.find(secret[42]) != std::string_view::npos;
}

// Both functions hold their own copies of the identifier and user, so the Keychain can outlive the
// caller's strings. The user name is what separates the store key from the interim keys under one
// identifier.
Keychain secret_service_keychain(std::string identifier, std::string user) {
    return Keychain{
        .read =
            [identifier, user](Then<Stored> then) {
                // Every matching item, locked or not: a locked one still shows that a key exists.
                int flags = SECRET_SEARCH_ALL | SECRET_SEARCH_LOAD_SECRETS;
                // exchange returns the old value, so exactly one read in the process gets the
                // unlock flag, whichever user it is for. The reads that check a write come after
                // an earlier one and therefore never prompt.
                if (!unlock_asked.exchange(true)) flags |= SECRET_SEARCH_UNLOCK;
                GHashTable* attributes = secret_attributes_build(key_schema(), "service", identifier.c_str(),
                                                                 "username", user.c_str(), nullptr);
                secret_service_search(nullptr, key_schema(), attributes,
                                      static_cast<SecretSearchFlags>(flags), nullptr, on_searched,
                                      new Pending<Stored>{std::move(then)});
                g_hash_table_unref(attributes);
            },
        .write =
            [identifier, user](const std::string& secret, Then<bool> then) {
                // The label is for people who look into their keychain. Lookups go by service and
                // username, so its wording does not affect them.
                std::string label = identifier + (user == kInterimKeysUser ? " interim keys" : " store key");
                // libsecret updates an item with the same attributes in that collection instead of
                // adding a second, which is why a changed list of interim keys can be written as a
                // whole.
                secret_password_store(key_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                      nullptr, on_stored, new Pending<bool>{std::move(then)}, "service",
                                      identifier.c_str(), "username", user.c_str(), nullptr);
            },
    };
}

void at_rest_key(Keychain keychain, bool create, std::function<void(const std::string&)> diagnose,
                 Then<std::optional<std::string>> done) {
    // The callbacks can run after this function has returned, and they call the keychain again to
    // write and read back. Shared ownership keeps its functions alive until the last callback is
    // gone.
    auto shared = std::make_shared<Keychain>(std::move(keychain));
    shared->read(
        [shared, create, diagnose = std::move(diagnose), done = std::move(done)](Result<Stored> stored) {
            // Listed without a readable secret means that an item exists but is locked. Treated as
            // no key, it would let the code below make a fresh key although an older one is still
            // there.
            const bool locked = stored && stored->listed && !stored->secret;
            if (!stored || locked) {
                Failure failure = stored ? Failure{"the keychain is locked"} : stored.failure();
                diagnose("Quorvane: the keychain couldn't be read (" + failure.text +
                         "); keeping data as before\n");
                done(std::move(failure));
                return;
            }
            // A secret that isn't in key form is passed over like a missing one, so what follows
            // depends on create.
            if (stored->secret && is_stored_key(*stored->secret)) {
                done(std::optional<std::string>{*stored->secret});
                return;
            }
            // No key is an answer here and not an error: the empty optional lets the caller tell
            // it from a keychain that failed.
            if (!create) {
                done(std::optional<std::string>{});
                return;
            }
            auto fresh = random_key_text();
            if (!fresh) {
                done(fresh.failure());
                return;
            }
            shared->write(*fresh, [shared, fresh = *fresh, done](Result<bool> written) {
                if (!written) {
                    done(written.failure());
                    return;
                }
                // The key is handed out only after the keychain has returned exactly the same
                // text. Data sealed with a key that wasn't kept could not be opened on the next
                // start.
                shared->read([fresh, done](Result<Stored> back) {
                    if (!back || !back->secret || *back->secret != fresh) {
                        done(Failure{"the keychain didn't keep the key"});
                        return;
                    }
                    done(std::optional<std::string>{fresh});
                });
            });
        });
}

// Reads one key a line, keeping the order and dropping repeats and anything not in key form. With
// A and B as keys, the lines A, an empty one, B, A give the list A, B.
std::vector<std::string> interim_keys_from(const std::string& secret) {
    std::vector<std::string> keys;
    std::size_t start = 0;
    // When no newline is left, end becomes the text's size and start then passes it, which ends
    // the loop. The equal case reads the empty line after a final newline, and that fails the key
    // test.
    while (start <= secret.size()) {
        std::size_t end = secret.find('\n', start);
        if (end == std::string::npos) end = secret.size();
        std::string line = secret.substr(start, end - start);
        if (is_stored_key(line) && std::find(keys.begin(), keys.end(), line) == keys.end())
            keys.push_back(std::move(line));
        start = end + 1;
    }
    return keys;
}

namespace {

// Puts a newline between keys but none at the end, so interim_keys_from gives back the same list
// from this text.
std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& k : keys) text += (text.empty() ? "" : "\n") + k;
    return text;
}

// A read that gives keys or fails: a listed item without its secret is a locked keychain.
Result<std::vector<std::string>> keys_of(Result<Stored> stored) {
    if (!stored) return stored.failure();
    // An empty list here would let change_interim_keys write over keys it couldn't see.
    if (stored->listed && !stored->secret) return Failure{"the keychain is locked"};
    return stored->secret ? interim_keys_from(*stored->secret) : std::vector<std::string>{};
}

}  // namespace

void interim_keys(Keychain keychain, Then<std::vector<std::string>> done) {
    keychain.read([done = std::move(done)](Result<Stored> stored) { done(keys_of(std::move(stored))); });
}

void change_interim_keys(Keychain keychain, std::string key, bool keep, Then<bool> done) {
    // Checked before the keychain is touched, so a malformed key causes no prompt and can't get
    // into the stored text, where a newline in it would split into lines.
    if (!is_stored_key(key)) {
        done(Failure{"not a key"});
        return;
    }
    auto shared = std::make_shared<Keychain>(std::move(keychain));
    shared->read([shared, key = std::move(key), keep, done = std::move(done)](Result<Stored> stored) {
        auto keys = keys_of(std::move(stored));
        if (!keys) {
            done(keys.failure());
            return;
        }
        auto changed = *keys;
        auto at = std::find(changed.begin(), changed.end(), key);
        // push_back may move the elements and leave the iterator invalid. The next line doesn't
        // look at it in that case, because keep is then true.
        if (keep && at == changed.end()) changed.push_back(key);
        if (!keep && at != changed.end()) changed.erase(at);
        // Keeping a key already held, or forgetting one that isn't, changes nothing and succeeds
        // without a write. Otherwise A, B becomes A, B, C when C is kept, or B when A is
        // forgotten.
        if (changed == *keys) {
            done(true);
            return;
        }
        shared->write(joined(changed), [shared, changed, done](Result<bool> written) {
            if (!written) {
                done(written.failure());
                return;
            }
            shared->read([changed, done](Result<Stored> back) {
                // The comparison includes the order. That works because the list was free of
                // repeats when read and stayed so, which means an intact text reads back as the
                // same list.
                auto held = keys_of(std::move(back));
                if (!held || *held != changed) {
                    done(Failure{"the keychain didn't keep the interim keys"});
                    return;
                }
                done(true);
            });
        });
    });
}

}  // namespace app::at_rest
