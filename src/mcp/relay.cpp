#include "mcp/relay.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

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

// One read of at most one chunk; a receive time-out counts as a failure.
Received receive_some(int fd, std::string& into) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Received::failed;
        if (n == 0) return Received::closed;
        into.append(chunk, static_cast<std::size_t>(n));
        return Received::data;
    }
}

// Lines of the input, read in large chunks; a line is handed out only once its line feed or the
// end of input has arrived.
class LineReader {
public:
    explicit LineReader(int fd) : fd_{fd} {}

    // The next line without its line feed; none at the end of input or when a read fails.
    std::optional<std::string> next() {
        for (;;) {
            const std::size_t lf = buffer_.find('\n', scanned_);
            if (lf != std::string::npos) {
                std::string line = buffer_.substr(start_, lf - start_);
                start_ = scanned_ = lf + 1;
                return line;
            }
            scanned_ = buffer_.size();
            if (ended_) {
                if (start_ == buffer_.size()) return std::nullopt;
                std::string line = buffer_.substr(start_);
                start_ = scanned_ = buffer_.size();
                return line;
            }
            if (start_ > 0) {  // drop handed-out lines before the buffer grows again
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
    int fd_;
    std::string buffer_;
    std::size_t start_ = 0;    // where the next line begins
    std::size_t scanned_ = 0;  // bytes from start_ on already known to hold no line feed
    bool ended_ = false;
};

struct Answer {
    std::uint16_t status = 0;
    std::string body;
};

// One POST /mcp on a fresh connection. Every failure (connect, write, read, time-out, a close
// before the head is complete) becomes the not-running text.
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

    const auto timeout_ms = setup.receive_timeout.count();
    timeval timeout{};
    timeout.tv_sec = static_cast<time_t>(timeout_ms / 1000);
    timeout.tv_usec = static_cast<suseconds_t>((timeout_ms % 1000) * 1000);
    if (::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0) return failed;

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
        if (receive_some(socket.get(), received) != Received::data) return failed;
    }

    const ResponseHead head = parse_response_head(std::string_view{received}.substr(0, head_end));
    const std::size_t body_start = head_end + 4;
    // Without a readable length the body is empty; a shorter answer ends where the endpoint closes.
    const std::uint64_t length = head.content_length.value_or(0);
    while (received.size() - body_start < length) {
        const Received got = receive_some(socket.get(), received);
        if (got == Received::closed) break;
        if (got == Received::failed) return failed;
    }
    const std::size_t body_size =
        static_cast<std::size_t>(std::min<std::uint64_t>(length, received.size() - body_start));
    return Answer{head.status, decode_utf8_lossy(std::string_view{received}.substr(body_start, body_size))};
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

    LineReader input{setup.input_fd};
    while (auto line = input.next()) {
        if (!is_valid_utf8(*line)) return 0;
        if (!line->empty() && line->back() == '\r') line->pop_back();
        if (is_blank(*line)) continue;
        const std::optional<std::string> id = line_id(*line);

        const Result<Answer> answer = exchange(token, *line, setup);
        std::string output;
        if (answer && answer->status == 200) {
            output = answer->body + "\n";
        } else if (answer && answer->status == 202) {
            continue;
        } else if (id) {
            const char* message = !answer                 ? kRelayNotRunningText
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
