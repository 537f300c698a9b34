/*
 * Gives all callers the same Host, made on first use.
 */
#include "host/Host.h"

#include "core/Singleton.h"

namespace engine {

Host& host() {
    static Lasting<Host> instance;
    return *instance;
}

}  // namespace engine
