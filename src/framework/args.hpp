#pragma once
// Decoding of a command's arguments. A command reads its arguments one key after the other, in the
// order it declares them; the first one that is missing or of the wrong JSON type ends the call with
// the invalid-arguments failure, which names the key, the command and the reason. Keys the command
// does not read are ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json.hpp"
#include "framework/result.hpp"

namespace app {

using Bytes = std::vector<std::uint8_t>;

class Args {
public:
    // All are borrowed and must outlive the decoder. Anything but an object has no keys.
    // `repeated` names the arguments whose text gave a member twice (IpcMessage).
    Args(std::string_view command, const Json& object,
         const std::vector<std::string>& repeated = no_repeats())
        : command_{command}, object_{object}, repeated_{repeated} {}

    std::string_view command() const { return command_; }

    // A required argument: the key must be present and not null.
    Result<std::string> text(std::string_view key) const;
    Result<bool> boolean(std::string_view key) const;
    // A JSON number written as an integer, 0 to 2^64 - 1; "1.0", "1e3" and negatives are refused.
    Result<std::uint64_t> unsigned_integer(std::string_view key) const;
    // A JSON array of integers from 0 to 255.
    Result<Bytes> bytes(std::string_view key) const;

    // "or null": a missing key and a null value both give nullopt.
    Result<std::optional<std::string>> text_or_null(std::string_view key) const;
    Result<std::optional<Bytes>> bytes_or_null(std::string_view key) const;

    // For record arguments decoded by their owners: the raw value (nullptr when the key is
    // missing) and the failure to give when it does not fit.
    const Json* find(std::string_view key) const;
    Failure invalid(std::string_view key, std::string_view reason) const;
    Failure missing(std::string_view key) const;
    // Whether the argument's text named one member twice in an object; for record arguments
    // that must refuse that, since the parsed value keeps only the last copy.
    bool repeats_member(std::string_view key) const;

private:
    static const std::vector<std::string>& no_repeats();

    std::string_view command_;
    const Json& object_;
    const std::vector<std::string>& repeated_;
};

}  // namespace app
