#include "platform/system/czech_reason.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace padanka {
namespace {

struct KnownCause {
    int ErrorNumber;
    const char* Reason;
};

constexpr std::array<KnownCause, 14> KnownCauses{{
    {ENOENT, "soubor neexistuje"},
    {EACCES, "chybí oprávnění"},
    {EPERM, "chybí oprávnění"},
    {EROFS, "disk je jen pro čtení"},
    {ENOSPC, "na disku není místo"},
    {EDQUOT, "vyčerpána kvóta místa na disku"},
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
    return std::strerror(errorNumber);
}

std::string CzechReadFailure(const std::filesystem::path& file) {
    if (::access(file.c_str(), R_OK) == 0) {
        std::error_code error;
        return std::filesystem::is_directory(file, error) ? CzechReason(EISDIR) : std::string();
    }
    return CzechReason(errno);
}

std::string CzechWriteFailure(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    std::error_code error;
    while (!std::filesystem::exists(target, error) && target != target.parent_path()) {
        target = target.parent_path();
    }
    return ::access(target.c_str(), W_OK) == 0 ? std::string() : CzechReason(errno);
}

} // namespace padanka
