#include "mcp/relay.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "framework/result.hpp"
#include "mcp/relay_wire.hpp"

namespace app::mcp {
namespace {

constexpr std::size_t kReadChunk = 8192;
constexpr std::size_t kInputChunk = 65536;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_{fd} {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // No SIGPIPE when the endpoint has gone: a failed send is one failed exchange.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

enum class Received { data, closed, failed };
using Clock = std::chrono::steady_clock;

// One read of at most one chunk, waiting no later than `deadline`; running out of time counts as
// a failure.
Received receive_some(int fd, std::string& into, Clock::time_point deadline) {
    char chunk[kReadChunk];
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Received::failed;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left, 60'000)));
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) return Received::failed;
        if (polled == 0) continue;  // the loop checks the deadline
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Received::failed;
        if (n == 0) return Received::closed;
        into.append(chunk, static_cast<std::size_t>(n));
        return Received::data;
    }
}

// One input line. A line longer than the limit is `cut`: only its first bytes are kept.
struct Line {
    std::string text;
    bool cut = false;
};

// Lines of the input, read in large chunks; a line is handed out only once its line feed or the
// end of input has arrived. Never holds more than the limit and one chunk of a line.
class LineReader {
public:
    LineReader(int fd, std::size_t limit) : fd_{fd}, limit_{limit} {}

    // The next line without its line feed; none at the end of input or when a read fails.
    std::optional<Line> next() {
        for (;;) {
            const std::size_t lf = buffer_.find('\n', scanned_);
            if (lf != std::string::npos) {
                Line line = take(lf - start_);
                start_ = scanned_ = lf + 1;
                return line;
            }
            scanned_ = buffer_.size();
            if (ended_) {
                if (start_ == buffer_.size() && !cut_) return std::nullopt;
                Line line = take(buffer_.size() - start_);
                start_ = scanned_ = buffer_.size();
                return line;
            }
            if (!cut_ && buffer_.size() - start_ > limit_) {  // too long: keep its start only
                kept_ = buffer_.substr(start_, limit_);
                cut_ = true;
            }
            if (cut_) {
                buffer_.clear();
                start_ = scanned_ = 0;
            } else if (start_ > 0) {  // drop handed-out lines before the buffer grows again
                buffer_.erase(0, start_);
                scanned_ -= start_;
                start_ = 0;
            }
            char chunk[kInputChunk];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) {
                ended_ = true;
                continue;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

private:
    // The line of `size` bytes from start_ (or the kept start of a cut one).
    Line take(std::size_t size) {
        if (cut_) {
            cut_ = false;
            return Line{std::exchange(kept_, {}), true};
        }
        if (size > limit_) return Line{buffer_.substr(start_, limit_), true};
        return Line{buffer_.substr(start_, size), false};
    }

    int fd_;
    std::size_t limit_;
    std::string buffer_;
    std::size_t start_ = 0;    // where the next line begins
    std::size_t scanned_ = 0;  // bytes from start_ on already known to hold no line feed
    bool ended_ = false;
    bool cut_ = false;  // the current line outgrew the limit; its rest is being skipped
    std::string kept_;  // the start of a cut line
};

struct Answer {
    std::uint16_t status = 0;
    std::string body;
};

// One POST /mcp on a fresh connection. Every failure (connect, write, read, time-out, a close
// before the head is complete) becomes the not-running text; an answer over the size limit, the
// no-answer text.
Result<Answer> exchange(const std::string& token, std::string_view line, const RelaySetup& setup) {
    const Failure failed{kRelayNotRunningText};

    FileDescriptor socket{::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (!socket) return failed;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(setup.port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return failed;
    // The whole exchange has one time limit, so a peer that trickles its answer byte by byte
    // cannot hold the relay longer than a silent one.
    const Clock::time_point deadline = Clock::now() + setup.receive_timeout;

    // One buffer, one send: a second small write would wait for the first one's acknowledgement.
    std::string request = "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer ";
    request += token;
    request += "\r\nContent-Type: application/json\r\nContent-Length: ";
    request += std::to_string(line.size());
    request += "\r\nConnection: close\r\n\r\n";
    request += line;
    // The endpoint refuses an oversized line before reading it and closes, so the send can fail
    // with the refusal already on its way. A failed send is therefore not yet a failed exchange:
    // the read below finds the refusal when there is one, and fails at once otherwise (the
    // shutdown tells an endpoint still waiting for the rest of the line that none will come).
    if (!send_all(socket.get(), request)) ::shutdown(socket.get(), SHUT_WR);

    std::string received;
    std::size_t head_end = 0;
    for (std::size_t from = 0;;) {
        head_end = received.find("\r\n\r\n", from);
        if (head_end != std::string::npos) break;
        from = received.size() < 3 ? 0 : received.size() - 3;
        if (received.size() > setup.max_reply_bytes) return Failure{kRelayNoAnswerText};
        if (receive_some(socket.get(), received, deadline) != Received::data) return failed;
    }

    const ResponseHead head = parse_response_head(std::string_view{received}.substr(0, head_end));
    const std::size_t body_start = head_end + 4;
    // Without a readable length the body is empty; a shorter answer ends where the endpoint closes.
    const std::uint64_t length = head.content_length.value_or(0);
    if (length > setup.max_reply_bytes - std::min(setup.max_reply_bytes, body_start))
        return Failure{kRelayNoAnswerText};
    while (received.size() - body_start < length) {
        const Received got = receive_some(socket.get(), received, deadline);
        if (got == Received::closed) break;
        if (got == Received::failed) return failed;
    }
    const std::size_t body_size =
        static_cast<std::size_t>(std::min<std::uint64_t>(length, received.size() - body_start));
    return Answer{head.status, received.substr(body_start, body_size)};
}

}  // namespace

std::string relay_token(const std::vector<std::string>& args, const std::optional<std::string>& env_token) {
    const auto flag = std::find(args.begin(), args.end(), "--token");
    if (flag != args.end() && std::next(flag) != args.end()) return *std::next(flag);
    if (env_token && is_valid_utf8(*env_token)) return *env_token;
    return {};
}

int run_relay(const std::vector<std::string>& args, const RelaySetup& setup) {
    const std::string token = relay_token(args, setup.env_token);
    if (token.empty()) {
        write_all(setup.error_fd, std::string{kRelayNoTokenText} + "\n");
        return 2;
    }

    // The limit counts the line without its carriage return.
    LineReader input{setup.input_fd, setup.max_line_bytes + 1};
    while (auto read = input.next()) {
        std::string& line = read->text;
        if (!read->cut && !is_valid_utf8(line)) return 0;
        if (!read->cut && !line.empty() && line.back() == '\r') line.pop_back();
        const bool too_long = read->cut || line.size() > setup.max_line_bytes;
        if (is_blank(line)) continue;
        const std::optional<std::string> id = line_id(line, too_long);

        // A line over the limit is refused as the endpoint would refuse it, without sending it.
        const Result<Answer> answer =
            too_long ? Result<Answer>{Answer{413, {}}} : exchange(token, line, setup);
        std::string output;
        // Standard output stays one JSON value per line whatever the endpoint sent.
        const bool usable = answer && answer->status == 200 && is_one_json_line(answer->body);
        if (usable) {
            output = answer->body + "\n";
        } else if (answer && answer->status == 202) {
            continue;
        } else if (id) {
            const std::string message = !answer                 ? answer.failure().text
                                        : answer->status == 401 ? kRelayRefusedText
                                                                : kRelayNoAnswerText;
            output = relay_error_line(message, *id);
        } else {
            continue;  // a notification or a batch has nobody to tell
        }
        if (!write_all(setup.output_fd, output)) return 0;
    }
    return 0;
}

int run_mcp_relay(const std::vector<std::string>& args) {
    // A closed standard output must end the relay with its exit code, not kill it.
    std::signal(SIGPIPE, SIG_IGN);
    RelaySetup setup;
    if (const char* token = std::getenv("QUORVANE_MCP_TOKEN")) setup.env_token = token;
    return run_relay(args, setup);
}

}  // namespace app::mcp
