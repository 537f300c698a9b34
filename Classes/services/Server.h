#pragma once

#include <string>

#include "core/Singleton.h"
#include "io/Http.h"

namespace bonbon {

// The maker's server. While no address is set, no request is made and no handler is called.
class Server : public engine::Singleton<Server> {
public:
    // Starts with the build's setting.
    Server();

    void setAddress(std::string value);
    const std::string& getAddress() const { return address; }
    bool isSet() const { return !address.empty(); }

    void get(const std::string& path, const std::string& tag, engine::HttpClient::Handler handler) const;
    // Without a body, and the answer is ignored.
    void post(const std::string& path) const;

private:
    std::string address;
};

inline Server& server() {
    return Server::getInstance();
}

}  // namespace bonbon
