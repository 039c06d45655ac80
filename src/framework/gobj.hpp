/*
 * Ties GLib references and memory to C++ scopes. A Gobj owns one reference or is null: copying
 * takes another, moving hands it over and leaves null behind, and destruction gives it back.
 */
#pragma once
// Ownership of GObject (and boxed) references: wrap a pointer on the line that receives it.
#include <glib-object.h>

#include <memory>
#include <utility>

namespace app {

template <typename T, auto Ref = g_object_ref, auto Unref = g_object_unref>
class Gobj {
public:
    Gobj() = default;
    static Gobj adopt(T* p) { return Gobj{p}; }  // (transfer full)
    static Gobj retain(T* p) {                   // (transfer none)
        if (p) Ref(p);
        return Gobj{p};
    }
    Gobj(const Gobj& o) : p_{o.p_} {
        if (p_) Ref(p_);
    }
    Gobj(Gobj&& o) noexcept : p_{std::exchange(o.p_, nullptr)} {}
    // Takes its argument by value, so it serves copy and move alike. After the swap the old
    // reference is released with o, and self-assignment is harmless.
    Gobj& operator=(Gobj o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Gobj() {
        if (p_) Unref(p_);
    }
    T* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    explicit Gobj(T* p) : p_{p} {}
    T* p_ = nullptr;
};

struct GFree {
    void operator()(void* p) const { g_free(p); }
};
using GStr = std::unique_ptr<char, GFree>;

struct GErrorFree {
    void operator()(GError* e) const { g_error_free(e); }
};
using GErr = std::unique_ptr<GError, GErrorFree>;

}  // namespace app
