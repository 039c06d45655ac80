#pragma once
// Errors as values at the boundaries: a command body, a plug-in operation or a parser returns
// either its value or one plain sentence that the page may show.
#include <string>
#include <utility>
#include <variant>

namespace app {

struct Failure {
    std::string text;
};

template <typename T>
class Result {
public:
    Result(T value) : v_{std::move(value)} {}            // NOLINT(google-explicit-constructor)
    Result(Failure failure) : v_{std::move(failure)} {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    const Failure& failure() const { return std::get<1>(v_); }

private:
    std::variant<T, Failure> v_;
};

}  // namespace app
