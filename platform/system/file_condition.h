#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace padanka {

// Why a file operation failed, whatever the system calls it: each system's
// error codes are mapped onto these, and each is told to the player in one
// Czech text (czech_reason.cpp).
enum class FileCondition {
    Missing,
    NoPermission,
    ReadOnlyDisk,
    DiskFull,
    QuotaExhausted,
    IsFolder,
    NotAFolder,
    DiskFault,
    NameTooLong,
    TooManyOpenFiles,
    TooLarge,
    TooManyLinks,
    AlreadyExists,
    HeldByAnotherProgram,
    DeviceName,
    InvalidName,
    DriveNotReady,
    NetworkUnavailable,
    NotEnoughMemory,
    NotSupported,
    BlockedAsUnsafe,
    NotAvailableOffline,
    BeingDeleted,
    ChangedMeanwhile,
    CannotOpenLink,
    OldFileNotReplaced,
    NewContentNotMoved,
    OldFileSetAside,
};

const char* CzechText(FileCondition condition);

// A system's error code and the condition it stands for.
struct SystemCode {
    unsigned long Code;
    FileCondition Condition;
};

// The condition code stands for in codes, none where codes do not have it.
std::optional<FileCondition> ConditionOf(std::span<const SystemCode> codes, unsigned long code);

// The system's own answers, asked as the game's operation will be asked, in
// Czech: empty when the operation would succeed. file must exist.
std::string WhyUnreadable(const std::filesystem::path& file);
std::string WhyUnwritable(const std::filesystem::path& file);

} // namespace padanka
