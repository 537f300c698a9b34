/*
 * Joins paths to one configured address and hands the requests to the HTTP client.
 */
#include "services/Server.h"

namespace bonbon {

using engine::HttpRequest;

Server::Server() {
    setAddress(BONBON_SERVER);
}

void Server::setAddress(std::string value) {
    // Trailing slashes go because each path brings its own: "host//" with "/a" becomes "host/a".
    address = std::move(value);
    while (address.ends_with('/')) address.pop_back();
}

void Server::get(const std::string& path, const std::string& tag, engine::HttpClient::Handler handler) const {
    if (isSet()) engine::http().send({HttpRequest::Method::Get, address + path, tag}, std::move(handler));
}

void Server::post(const std::string& path) const {
    if (isSet()) engine::http().send({HttpRequest::Method::Post, address + path});
}

}  // namespace bonbon
