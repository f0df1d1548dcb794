#pragma once

#include <gtest/gtest.h>

namespace padanka::test {

// Whether a file or folder made read-only by its mode is read-only for this
// test: not for root, who ignores file permissions, and not on Windows, whose
// permissions are lists that a mode does not set.
bool ReadOnlyModesBindThisUser();

// Tests of read-only files end in "AsUnprivilegedUser"; where modes bind
// nothing they are skipped, and on Linux the "unprivileged" test entry runs
// them again as an ordinary account.
#define PADANKA_SKIP_WHEN_ROOT()                                                                   \
    do {                                                                                           \
        if (!::padanka::test::ReadOnlyModesBindThisUser()) {                                       \
            GTEST_SKIP() << "file modes bind nothing here; run by the unprivileged entry";         \
        }                                                                                          \
    } while (false)

} // namespace padanka::test
