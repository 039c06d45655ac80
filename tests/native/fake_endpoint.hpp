#pragma once
// A scripted loopback HTTP endpoint and a port where nothing listens: what the relay's and the
// bundle script's tests talk to in place of the program's agents endpoint.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace mcp_support {

using namespace std::chrono_literals;

inline std::string http(std::string_view status_line, std::string_view body) {
    return std::string(status_line) + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCache-Control: no-store\r\n\r\n" + std::string(body);
}

// What the fake endpoint does with one connection once it has read the whole request.
struct Reply {
    std::vector<std::string> pieces;         // written one after the other, a little apart
    std::chrono::milliseconds hold_open{0};  // silence before closing
    bool refuse_body = false;                // answer after the head, as the endpoint does for 413
};

inline Reply answer(std::string bytes) { return Reply{{std::move(bytes)}, 0ms}; }

// A loopback HTTP endpoint on an ephemeral port that records each request's bytes and plays the
// scripted replies in order (the last one repeats).
class FakeEndpoint {
public:
    explicit FakeEndpoint(std::vector<Reply> replies) : replies_{std::move(replies)} {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    FakeEndpoint(const FakeEndpoint&) = delete;
    FakeEndpoint& operator=(const FakeEndpoint&) = delete;
    ~FakeEndpoint() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::uint16_t port() const { return port_; }
    std::vector<std::string> requests() const {
        std::lock_guard lock{mutex_};
        return requests_;
    }
    // The bodies only, which are the posted lines.
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        for (const auto& r : requests()) out.push_back(r.substr(r.find("\r\n\r\n") + 4));
        return out;
    }

private:
    void serve() {
        std::size_t served = 0;
        std::vector<std::thread> connections;  // each its own, so one held open blocks no other
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            const Reply& reply = replies_[std::min(served++, replies_.size() - 1)];
            connections.emplace_back([this, connection, &reply] { respond(connection, reply); });
        }
        for (auto& t : connections) t.join();
    }

    void respond(int connection, const Reply& reply) {
        std::string request = read_request(connection, !reply.refuse_body);
        {
            std::lock_guard lock{mutex_};
            requests_.push_back(std::move(request));
        }
        for (std::size_t i = 0; i < reply.pieces.size(); ++i) {
            if (i > 0) std::this_thread::sleep_for(5ms);
            ::send(connection, reply.pieces[i].data(), reply.pieces[i].size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(reply.hold_open);
        ::close(connection);
    }

    static std::string read_request(int connection, bool with_body) {
        std::string bytes;
        char chunk[65536];
        std::size_t want = std::string::npos;
        while (bytes.size() < want) {
            const ssize_t n = ::recv(connection, chunk, sizeof chunk, 0);
            if (n <= 0) break;
            bytes.append(chunk, static_cast<std::size_t>(n));
            const std::size_t end = bytes.find("\r\n\r\n");
            if (want == std::string::npos && end != std::string::npos) {
                const std::size_t at = bytes.find("Content-Length: ");
                want = end + 4 + (at < end && with_body ? std::stoull(bytes.substr(at + 16)) : 0);
            }
        }
        return bytes;
    }

    std::vector<Reply> replies_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port where nothing listens: bound, never listening, so a connect is refused.
class DeadPort {
public:
    DeadPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;
    ~DeadPort() { ::close(fd_); }
    std::uint16_t port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace mcp_support
