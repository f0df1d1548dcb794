/*
 * Turns failed file operations into short Czech reasons for the player. An errno value is looked
 * up in a table that yields a FileCondition, and the condition selects the text, so several codes
 * can share one wording. The lookup takes its table as an argument and the texts depend on the
 * condition alone, which lets the Windows code use both with its own table. The two functions that
 * take a path first settle what to ask about, then leave the question to WhyUnreadable or
 * WhyUnwritable, which each system answers in its own way.
 */
#include "platform/system/czech_reason.h"

#include "platform/system/file_condition.h"

#include <cerrno>
#include <cstring>

namespace padanka {
namespace {

// EACCES and EPERM both end as "chybí oprávnění". EDQUOT is guarded because standard C++ does not
// promise that name.
constexpr SystemCode ErrnoCodes[] = {
    {ENOENT, FileCondition::Missing},          {EACCES, FileCondition::NoPermission},
    {EPERM, FileCondition::NoPermission},      {EROFS, FileCondition::ReadOnlyDisk},
    {ENOSPC, FileCondition::DiskFull},
#ifdef EDQUOT
    {EDQUOT, FileCondition::QuotaExhausted},
#endif
    {EISDIR, FileCondition::IsFolder},         {ENOTDIR, FileCondition::NotAFolder},
    {EIO, FileCondition::DiskFault},           {ENAMETOOLONG, FileCondition::NameTooLong},
    {EMFILE, FileCondition::TooManyOpenFiles}, {ENFILE, FileCondition::TooManyOpenFiles},
    {EFBIG, FileCondition::TooLarge},          {ELOOP, FileCondition::TooManyLinks},
};

} // namespace

// Every condition has its text: the compiler warns of one left out.
const char* CzechText(FileCondition condition) {
    switch (condition) {
    case FileCondition::Missing:
        return "soubor neexistuje";
    case FileCondition::NoPermission:
        return "chybí oprávnění";
    case FileCondition::ReadOnlyDisk:
        return "disk je jen pro čtení";
    case FileCondition::DiskFull:
        return "na disku není místo";
    case FileCondition::QuotaExhausted:
        return "vyčerpána kvóta místa na disku";
    case FileCondition::IsFolder:
        return "je to složka, ne soubor";
    case FileCondition::NotAFolder:
        return "část cesty není složka";
    case FileCondition::DiskFault:
        return "chyba disku při čtení nebo zápisu";
    case FileCondition::NameTooLong:
        return "název je příliš dlouhý";
    case FileCondition::TooManyOpenFiles:
        return "otevřeno příliš mnoho souborů";
    case FileCondition::TooLarge:
        return "soubor je příliš velký";
    case FileCondition::TooManyLinks:
        return "příliš mnoho symbolických odkazů";
    case FileCondition::AlreadyExists:
        return "soubor téhož názvu už existuje";
    case FileCondition::HeldByAnotherProgram:
        return "soubor používá jiný program";
    case FileCondition::DeviceName:
        return "název patří zařízení systému (CON, NUL, PRN, AUX, COM1, LPT1…)";
    case FileCondition::InvalidName:
        return "název souboru nebo složky není platný";
    case FileCondition::DriveNotReady:
        return "disk není připraven nebo byl odpojen";
    case FileCondition::NetworkUnavailable:
        return "síťová složka není dostupná";
    case FileCondition::NotEnoughMemory:
        return "nedostatek paměti";
    case FileCondition::NotSupported:
        return "disk tuto operaci nepodporuje";
    case FileCondition::BlockedAsUnsafe:
        return "antivirový program soubor zablokoval";
    case FileCondition::NotAvailableOffline:
        return "soubor je jen v cloudu a nyní není dostupný";
    case FileCondition::BeingDeleted:
        return "soubor se právě odstraňuje";
    case FileCondition::ChangedMeanwhile:
        return "soubor mezitím změnil jiný program";
    case FileCondition::CannotOpenLink:
        return "odkaz na soubor nelze otevřít";
    case FileCondition::OldFileNotReplaced:
        return "původní soubor nelze nahradit, zůstal beze změny";
    case FileCondition::NewContentNotMoved:
        return "nový obsah nelze dát na místo souboru, původní zůstal";
    case FileCondition::OldFileSetAside:
        return "nový obsah nelze dát na místo souboru, původní soubor zůstal pod jiným názvem";
    }
    // Reached only by a value outside the enumerators. A default label in the switch would do the
    // same but silence the compiler's warning.
    return "";
}

std::optional<FileCondition> ConditionOf(std::span<const SystemCode> codes, unsigned long code) {
    for (const SystemCode& known : codes) {
        if (known.Code == code) {
            return known.Condition;
        }
    }
    return std::nullopt;
}

std::string CzechReason(int errorNumber) {
    // The table holds unsigned codes, so a negative number turns into a huge one, matches nothing
    // and gets the system's text.
    if (const std::optional<FileCondition> condition =
            ConditionOf(ErrnoCodes, static_cast<unsigned long>(errorNumber))) {
        return CzechText(*condition);
    }
    return std::strerror(errorNumber);
}

std::string CzechReadFailure(const std::filesystem::path& file) {
    std::error_code error;
    // Folders are ruled out first because access() with R_OK succeeds on a readable folder, which
    // would leave the reason empty. With the error argument a failed check throws nothing and
    // answers false, so a missing file goes on to WhyUnreadable.
    if (std::filesystem::is_directory(file, error)) {
        return CzechText(FileCondition::IsFolder);
    }
    return WhyUnreadable(file);
}

// A file that is not there yet is made in the nearest folder above it that is.
std::string CzechWriteFailure(const std::filesystem::path& file) {
    std::filesystem::path existing = file;
    std::error_code error;
    // For /a/b/c.txt where only /a exists, the loop drops c.txt, then b, and stops at /a. The root
    // is its own parent, so the second test ends the climb there even if exists() keeps answering
    // false.
    while (!std::filesystem::exists(existing, error) && existing != existing.parent_path()) {
        existing = existing.parent_path();
    }
    return WhyUnwritable(existing);
}

} // namespace padanka
