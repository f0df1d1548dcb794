/*
 * Answers false, so tests guarded by PADANKA_SKIP_WHEN_ROOT are skipped on Windows.
 */
#include "support/unprivileged.h"

namespace padanka::test {

bool ReadOnlyModesBindThisUser() {
    return false;
}

} // namespace padanka::test
