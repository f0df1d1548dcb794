/*
 * Turns an errno value into a reason the player can read, in three steps: the table shared by the
 * systems, then the running system's own additions, then strerror's text.
 */
#include "platform/system/czech_reason.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace padanka {
namespace {

struct KnownCause {
    int ErrorNumber;
    const char* Reason;
};

// EDQUOT is left to SystemOnlyCzechReason, because not every system defines it and this table must
// compile on all of them.
constexpr std::array<KnownCause, 13> KnownCauses{{
    {ENOENT, "soubor neexistuje"},
    {EACCES, "chybí oprávnění"},
    {EPERM, "chybí oprávnění"},
    {EROFS, "disk je jen pro čtení"},
    {ENOSPC, "na disku není místo"},
    {EISDIR, "je to složka, ne soubor"},
    {ENOTDIR, "část cesty není složka"},
    {EIO, "chyba disku při čtení nebo zápisu"},
    {ENAMETOOLONG, "název je příliš dlouhý"},
    {EMFILE, "otevřeno příliš mnoho souborů"},
    {ENFILE, "otevřeno příliš mnoho souborů"},
    {EFBIG, "soubor je příliš velký"},
    {ELOOP, "příliš mnoho symbolických odkazů"},
}};

} // namespace

std::string CzechReason(int errorNumber) {
    for (const KnownCause& cause : KnownCauses) {
        if (cause.ErrorNumber == errorNumber) {
            return cause.Reason;
        }
    }
    // nullptr means that the system has nothing to add.
    if (const char* reason = SystemOnlyCzechReason(errorNumber)) {
        return reason;
    }
    return std::strerror(errorNumber);
}

} // namespace padanka
