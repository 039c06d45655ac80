#include "atrest/unsaved_work.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

#include "atrest/at_rest_files.hpp"
#include "framework/files.hpp"
#include "framework/manifest.hpp"

namespace app::at_rest {

namespace {

Failure system_failure(int error) { return Failure{std::strerror(error)}; }

using Job = std::function<void()>;

// One worker, jobs in the order they were pushed (a pool of one thread keeps its queue's order).
void run_in_order(Job job) {
    static GThreadPool* pool = [] {
        return g_thread_pool_new(
            [](gpointer data, gpointer) {
                std::unique_ptr<Job> owned{static_cast<Job*>(data)};
                (*owned)();
            },
            nullptr, 1, FALSE, nullptr);
    }();
    g_thread_pool_push(pool, new Job{std::move(job)}, nullptr);
}

// The file in the data folder, or a failure when there is no data folder.
Result<fs::path> kept_file(App& app) {
    auto folder = data_folder(app.context().identity.identifier);
    if (!folder) return Failure{"no app folder"};
    return *folder / kUnsavedFile;
}

// Decodes the arguments on the calling thread, then runs `work` on the worker and answers.
template <typename Work>
void queued(App& app, const Responder& responder, Work work) {
    auto file = kept_file(app);
    if (!file) {
        responder.respond(file.failure());
        return;
    }
    run_in_order(
        [responder, work = std::move(work), path = *file]() mutable { responder.respond(work(path)); });
}

long long now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Result<std::optional<std::string>> read_kept_file(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::optional<std::string>{};
        return system_failure(errno);
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            return system_failure(error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return std::optional<std::string>{std::move(text)};
}

Result<bool> remove_kept_file(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return false;
        return system_failure(errno);
    }
    sync_folder(path.parent_path());
    return true;
}

Result<std::optional<std::string>> set_kept_file_aside(const fs::path& path, long long ms) {
    const std::string stem = path.stem().string();
    for (long long at = ms < 0 ? 0 : ms;; ++at) {
        std::string name = stem + "-unreadable-" + std::to_string(at) + ".json";
        fs::path aside = path.parent_path() / name;
        // A hard link never replaces a file that is there, unlike a rename.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) return system_failure(errno);
            sync_folder(path.parent_path());
            return std::optional<std::string>{std::move(name)};
        }
        if (errno == ENOENT) return std::optional<std::string>{};
        if (errno != EEXIST) return system_failure(errno);
    }
}

void unsaved_write(App& app, const Args& args, const Responder& responder) {
    auto data = args.text("data");
    if (!data) {
        responder.respond(data.failure());
        return;
    }
    auto piece = args.text_or_null("piece");
    if (!piece) {
        responder.respond(piece.failure());
        return;
    }
    enum class Piece { whole, first, next, last };
    Piece kind = Piece::whole;
    if (*piece == "first")
        kind = Piece::first;
    else if (*piece == "next")
        kind = Piece::next;
    else if (*piece == "last")
        kind = Piece::last;
    else if (*piece) {
        responder.respond(args.invalid("piece", "must be \"first\", \"next\" or \"last\""));
        return;
    }
    queued(app, responder, [kind, text = std::move(*data)](const fs::path& path) mutable -> Result<Json> {
        // A large state comes in pieces, so that the page never holds itself up handing it over
        // at once; the file is written when the last one comes, never part of it. Only the one
        // worker thread touches the held text.
        static std::optional<std::string> held;
        if (kind == Piece::first) {
            held = std::move(text);
            return Json(nullptr);
        }
        if (kind != Piece::whole) {
            if (!held) return Failure{"no unsaved work is being written in pieces"};
            held->append(text);
            if (kind == Piece::next) return Json(nullptr);
            text = std::move(*held);
        }
        held.reset();
        // Private to the user: the page's work, sealed or not, is nobody else's to read.
        auto written = write_file_atomically(path, text, {.mode = S_IRUSR | S_IWUSR, .make_folders = true});
        if (!written) return written.failure();
        return Json(nullptr);
    });
}

void unsaved_read(App& app, const Args&, const Responder& responder) {
    queued(app, responder, [](const fs::path& path) -> Result<Json> {
        auto text = read_kept_file(path);
        if (!text) return text.failure();
        if (!*text) return Json(nullptr);
        // Bytes that are not text cannot travel as a string; the page sets such a file aside.
        if (!g_utf8_validate_len((*text)->data(), static_cast<gssize>((*text)->size()), nullptr))
            return Failure{"the unsaved work's file is not text"};
        return Json(std::move(**text));
    });
}

void unsaved_remove(App& app, const Args&, const Responder& responder) {
    queued(app, responder, [](const fs::path& path) -> Result<Json> {
        auto removed = remove_kept_file(path);
        if (!removed) return removed.failure();
        return Json(nullptr);
    });
}

void unsaved_set_aside(App& app, const Args&, const Responder& responder) {
    queued(app, responder, [](const fs::path& path) -> Result<Json> {
        auto name = set_kept_file_aside(path, now_ms());
        if (!name) return name.failure();
        return *name ? Json(**name) : Json(nullptr);
    });
}

}  // namespace app::at_rest
