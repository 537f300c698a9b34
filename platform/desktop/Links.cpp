/*
 * Checks that a link is a web address and starts xdg-open on it as a separate process. A detached
 * thread waits for that process, so that it leaves no zombie and the game does not stall.
 */
#include "desktop/Links.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace bonbon::desktop {

bool isWebLink(std::string_view link) {
    const auto hasHostAfter = [link](std::string_view scheme) {
        return link.size() > scheme.size() && ::strncasecmp(link.data(), scheme.data(), scheme.size()) == 0 &&
               link[scheme.size()] != '/';
    };
    // Taken as unsigned, or the bytes of UTF-8 letters could be negative and pass for control
    // characters.
    const auto isUnsafe = [](unsigned char byte) { return byte <= ' ' || byte == '\x7f'; };
    return (hasHostAfter("http://") || hasHostAfter("https://")) && std::ranges::none_of(link, isUnsafe);
}

bool openInBrowser(std::string link) {
    char opener[] = "xdg-open";
    char* const words[] = {opener, link.data(), nullptr};
    pid_t process = 0;
    if (!isWebLink(link) || ::posix_spawnp(&process, opener, nullptr, nullptr, words, environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([process] { ::waitpid(process, nullptr, 0); }).detach();
    return true;
}

}  // namespace bonbon::desktop
