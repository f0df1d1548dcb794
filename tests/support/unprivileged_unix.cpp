/*
 * Decides by the effective user id, where 0 is root.
 */
#include "support/unprivileged.h"

#include <unistd.h>

namespace padanka::test {

bool ReadOnlyModesBindThisUser() {
    return ::geteuid() != 0;
}

} // namespace padanka::test
