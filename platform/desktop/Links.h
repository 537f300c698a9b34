#pragma once

#include <string>
#include <string_view>

namespace bonbon::desktop {

// An http or https address with a host, and with no space or control character in it.
bool isWebLink(std::string_view link);

// Hands a web link to the user's browser, without a shell and without waiting. False for any other link, and where
// there is nothing to open it with.
bool openInBrowser(std::string link);

}  // namespace bonbon::desktop
