#include "atrest/at_rest_key.hpp"

#include <glib.h>
#include <libsecret/secret.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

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

constexpr const char* kUser = "store-key";

std::string error_text(GError* error) {
    std::string text = error && error->message ? error->message : "the keychain failed";
    if (error) g_error_free(error);
    return text;
}

Result<std::string> random_key_text() {
    std::array<unsigned char, 32> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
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

}  // namespace

bool is_stored_key(const std::string& secret) {
    // 32 bytes are 43 characters of data and one "=" of padding; the last data character carries
    // only four bits, so it is one of the sixteen that leave the two spare bits zero.
    static constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static constexpr std::string_view last = "AEIMQUYcgkosw048";
    if (secret.size() != 44 || secret[43] != '=') return false;
    for (std::size_t i = 0; i < 42; ++i)
        if (alphabet.find(secret[i]) == std::string_view::npos) return false;
    return last.find(secret[42]) != std::string_view::npos;
}

Keychain secret_service_keychain(std::string identifier) {
    return Keychain{
        .read = [identifier]() -> Result<std::optional<std::string>> {
            GError* error = nullptr;
            gchar* secret = secret_password_lookup_sync(key_schema(), nullptr, &error, "service",
                                                        identifier.c_str(), "username", kUser, nullptr);
            if (error) return Failure{error_text(error)};
            if (!secret) return std::optional<std::string>{};
            std::string out{secret};
            secret_password_free(secret);
            return std::optional<std::string>{std::move(out)};
        },
        .write = [identifier](const std::string& secret) -> Result<bool> {
            GError* error = nullptr;
            std::string label = identifier + " store key";
            gboolean ok = secret_password_store_sync(key_schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                     secret.c_str(), nullptr, &error, "service",
                                                     identifier.c_str(), "username", kUser, nullptr);
            if (error || !ok) return Failure{error_text(error)};
            return true;
        },
    };
}

Result<std::optional<std::string>> at_rest_key(const Keychain& keychain, bool create,
                                               const std::function<void(const std::string&)>& diagnose) {
    auto stored = keychain.read();
    if (!stored) {
        diagnose("Quorvane: the keychain couldn't be read (" + stored.failure().text +
                 "); keeping data as before\n");
        return stored.failure();
    }
    if (*stored && is_stored_key(**stored)) return *stored;
    if (!create) return std::optional<std::string>{};

    auto fresh = random_key_text();
    if (!fresh) return fresh.failure();
    auto written = keychain.write(*fresh);
    if (!written) return written.failure();
    auto back = keychain.read();
    if (!back || !*back || **back != *fresh) return Failure{"the keychain didn't keep the key"};
    return std::optional<std::string>{*fresh};
}

}  // namespace app::at_rest
