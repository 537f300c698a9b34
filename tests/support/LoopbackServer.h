#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A small HTTP server inside the test, on a free port of the loopback address.
class LoopbackServer {
public:
    struct Reply {
        enum class Manner {
            Whole,
            CutShort,  // promises more than it sends
            Endless,   // sends the body again and again
            Silent,    // never answers
        };

        std::string body = {};
        int status = 200;
        std::string location = {};
        Manner manner = Manner::Whole;
    };

    // Given a path with its query. It runs on the server's threads, one call at a time.
    using Responder = std::function<Reply(const std::string& path)>;

    explicit LoopbackServer(Responder responder);
    ~LoopbackServer();

    std::string url(const std::string& path = {}) const;
    // In order of arrival, each like "GET /path?query".
    std::vector<std::string> getRequests() const;

    // Steps the game while real time passes, which the network needs. False if it does not happen.
    static bool stepUntil(const std::function<bool()>& hasHappened);

private:
    void acceptClients();
    void serve(int client);

    Responder responder;
    int listener;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread acceptor;
};

}  // namespace engine
