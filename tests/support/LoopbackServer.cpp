/*
 * Answers HTTP requests from threads of its own while the test steps the game. The acceptor thread
 * starts one thread per client, and serve reads a request, records it, asks the responder and
 * sends the reply. The mutex guards the list of requests and also keeps the responder to one call
 * at a time. On destruction the acceptor ends first, and it joins the client threads before it
 * returns.
 */
#include "support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>

#include "scene/Director.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

bool sendAll(int client, const std::string& bytes) {
    // MSG_NOSIGNAL turns a connection closed by the client into a false result instead of a
    // SIGPIPE that would end the test program.
    return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// The request's first line without its version, or nothing if the client does not speak HTTP.
std::string receiveRequest(int client) {
    std::string head;
    for (char byte = 0; !head.ends_with("\r\n\r\n"); head += byte) {
        // A TLS handshake contains zero bytes, so a client that tries HTTPS is turned away here
        // rather than waited for.
        if (::recv(client, &byte, 1, 0) != 1 || byte == '\0') return {};
    }
    return head.substr(0, head.find(" HTTP/"));
}

}  // namespace

LoopbackServer::LoopbackServer(Responder responder)
    : responder(std::move(responder)), listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy that the machine names could not reach this server.
    ::setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system choose a free one; getsockname then reads back which
    // it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const anyAddress = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    if (::bind(listener, anyAddress, length) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::getsockname(listener, anyAddress, &length) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    // Started last, when the listener and the port are ready for the thread.
    acceptor = std::thread([this] { acceptClients(); });
}

LoopbackServer::~LoopbackServer() {
    ::shutdown(listener, SHUT_RDWR);
    // The shutdown makes a blocked accept4 fail, which ends the accept loop. Closing waits for the
    // join, so that the thread never uses a closed descriptor.
    acceptor.join();
    ::close(listener);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> LoopbackServer::getRequests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

bool LoopbackServer::stepUntil(const std::function<bool()>& hasHappened) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!hasHappened()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Steps the director directly, so neither playFrame nor stepWatcher sees these steps.
        director().step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void LoopbackServer::acceptClients() {
    // Descriptors stay open until the loop below, so a Silent client remains connected without an
    // answer until the server goes.
    std::vector<std::pair<int, std::thread>> clients;
    for (int client; (client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        clients.emplace_back(client, [this, client] { serve(client); });
    }
    for (auto& [client, thread] : clients) {
        ::shutdown(client, SHUT_RDWR);
        thread.join();
        ::close(client);
    }
}

void LoopbackServer::serve(int client) {
    using Manner = Reply::Manner;
    if (const std::string request = receiveRequest(client); !request.empty()) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // Cuts off the method: "GET /a?b" has its space at 3, so the path is "/a?b".
        const Reply reply = responder(request.substr(request.find(' ') + 1));
        // Sending happens unlocked, or an Endless reply would hold up the other clients and
        // getRequests.
        lock.unlock();
        if (reply.manner == Manner::Silent) return;

        std::string head = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n", reply.status);
        if (!reply.location.empty()) head += fmt::format("Location: {}\r\n", reply.location);
        if (reply.manner != Manner::Endless) {
            // CutShort adds 1, so a body of 10 bytes is announced as 11 and the client waits for
            // one that never comes.
            head += fmt::format("Content-Length: {}\r\n", reply.body.size() + (reply.manner == Manner::CutShort));
        }
        sendAll(client, head + "\r\n" + reply.body);
        while (reply.manner == Manner::Endless && sendAll(client, reply.body)) continue;
    }
    ::shutdown(client, SHUT_WR);
}

}  // namespace engine
