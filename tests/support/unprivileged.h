#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace padanka::test {

// Root ignores file permissions, so a test of a read-only file means nothing
// there. Such tests end in "AsUnprivilegedUser"; as root they are skipped, and
// the "unprivileged" test entry runs them again as an ordinary account.
#define PADANKA_SKIP_WHEN_ROOT()                                                                   \
    do {                                                                                           \
        if (::geteuid() == 0) {                                                                    \
            GTEST_SKIP() << "root ignores file permissions; run by the unprivileged entry";        \
        }                                                                                          \
    } while (false)

} // namespace padanka::test
