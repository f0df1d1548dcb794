/*
 * Turns an errno value into a short Czech phrase through one switch, where codes that come to the
 * same thing for the player share a text.
 */
#include "platform/system_reason.h"

#include <cerrno>

namespace padanka {

std::string SystemReason(int errorNumber) {
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return "přístup odepřen";
    case ENOENT:
        return "soubor nebo složka neexistuje";
    case ENOTDIR:
        return "cesta nevede do složky";
    case EISDIR:
        return "je to složka, ne soubor";
    case ENOSPC:
    // A used-up quota reads like a full disk, though other users may still have room on it.
    case EDQUOT:
        return "na disku není místo";
    case EROFS:
        return "disk je jen pro čtení";
    case ENAMETOOLONG:
        return "název souboru je příliš dlouhý";
    case EIO:
        return "chyba čtení nebo zápisu na disku";
    case EMFILE:
    case ENFILE:
        return "je otevřeno příliš mnoho souborů";
    case EFBIG:
        return "soubor je příliš velký";
    case ELOOP:
        return "příliš mnoho symbolických odkazů";
    default:
        // For example, 104 gives "chyba systému číslo 104".
        return "chyba systému číslo " + std::to_string(errorNumber);
    }
}

} // namespace padanka
