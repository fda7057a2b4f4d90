#include "SaveTemporaries.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveTemporaries
{
namespace
{
constexpr char prefix[] = ".vzrp-saving.";
constexpr std::size_t prefixLength = sizeof(prefix) - 1;
constexpr std::size_t hexDigits = 16;
constexpr std::time_t staleAfterSeconds = 60 * 60;
constexpr int attempts = 100;

std::uint64_t randomNumber()
{
    std::uint64_t number = 0;
    if (::getrandom(&number, sizeof(number), GRND_NONBLOCK) == static_cast<ssize_t>(sizeof(number)))
        return number;

    // Without the kernel's pool (early in boot) a clock reading still varies between tries; the
    // exclusive create settles any clash.
    static std::uint64_t counter = 0;
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           (++counter * 0x9e3779b97f4a7c15ULL);
}

std::string nameFor(pid_t process, std::uint64_t number)
{
    char name[prefixLength + 24 + hexDigits] = {};
    std::snprintf(name, sizeof(name), "%s%ld.%016llx", prefix, static_cast<long>(process),
                  static_cast<unsigned long long>(number));
    return name;
}

bool isDecimalDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool isLowerHexDigit(char c) noexcept
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f');
}

// True for a name of the scheme exactly, false for any other name.
bool isNameOfTheScheme(const std::string& name)
{
    if (name.compare(0, prefixLength, prefix) != 0)
        return false;

    std::size_t at = prefixLength;
    long long number = 0;
    for (; at < name.size() && isDecimalDigit(name[at]); ++at)
    {
        number = number * 10 + (name[at] - '0');
        if (number > 0x7fffffffLL)
            return false;
    }
    if (at == prefixLength || number <= 0 || at >= name.size() || name[at] != '.')
        return false;

    const auto digits = name.substr(at + 1);
    if (digits.size() != hexDigits)
        return false;
    for (const char c : digits)
        if (!isLowerHexDigit(c))
            return false;
    return true;
}

// How a lock on a save's file stands.
enum class Lock
{
    taken,         // by this call: no other save holds the file
    heldElsewhere, // a save (or another cleanup) holds it
    unknown        // the file system keeps no locks for this file
};

// A lock of the whole file, on the open file rather than the process: it conflicts with the
// locks of every other open of the file, in this process too (two plug-in instances), and goes
// when the last descriptor of that open closes. A save takes it for writing; a cleanup takes it
// for reading, which a save's lock refuses, from a read-only open.
Lock tryLock(int descriptor, short type)
{
    struct flock whole = {};
    whole.l_type = type;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;

    for (;;)
    {
        if (::fcntl(descriptor, F_OFD_SETLK, &whole) == 0)
            return Lock::taken;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EACCES ? Lock::heldElsewhere : Lock::unknown;
    }
}

bool sameEntry(const struct stat& a, const struct stat& b) noexcept
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name in folder still leads to the file open at descriptor (a cleanup may have
// removed it in the moment between its making and its locking).
bool stillNamedBy(int folder, const char* name, int descriptor)
{
    struct stat named = {}, open = {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(descriptor, &open) == 0 && sameEntry(named, open);
}

// Removes the entry seen under name when no save can still be writing it: its lock can be taken,
// or, where that cannot be tried, it is older than any save takes. The lock is held until the
// entry is gone. True when it was removed.
bool removeIfNoSaveWrites(int folder, const std::string& name, const struct stat& seen,
                          std::time_t now)
{
    const FileDescriptor file(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));

    struct stat opened = {};
    if (file.isOpen() && (::fstat(file.get(), &opened) != 0 || !sameEntry(opened, seen)))
        return false;

    const auto lock = file.isOpen() ? tryLock(file.get(), F_RDLCK) : Lock::unknown;
    if (lock == Lock::heldElsewhere ||
        (lock == Lock::unknown && now - seen.st_mtime <= staleAfterSeconds))
        return false;

    struct stat current = {};
    if (::fstatat(folder, name.c_str(), &current, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameEntry(current, seen))
        return false;
    return ::unlinkat(folder, name.c_str(), 0) == 0;
}

struct FolderCloser final
{
    void operator()(DIR* folder) const noexcept { ::closedir(folder); }
};
} // namespace

Temporary create(const std::string& folder, mode_t mode)
{
    // Only a way to the folder (a folder the user may write but not list takes saves too).
    const FileDescriptor directory(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!directory.isOpen())
        return Temporary();

    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        const auto name = nameFor(::getpid(), randomNumber());
        Temporary made;
        made.file = FileDescriptor(
            ::openat(directory.get(), name.c_str(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!made.file.isOpen())
        {
            if (errno == EEXIST)
                continue;
            break;
        }

        // A cleanup may lock the new file before this save does, and then removes it: the save
        // goes on under a new name. So it does when the cleanup has removed the file already.
        const auto lock = tryLock(made.file.get(), F_WRLCK);
        if (lock == Lock::heldElsewhere ||
            (lock == Lock::taken && !stillNamedBy(directory.get(), name.c_str(), made.file.get())))
            continue;

        if (lock == Lock::taken)
        {
            made.lock = FileDescriptor(::fcntl(made.file.get(), F_DUPFD_CLOEXEC, 0));
            if (!made.lock.isOpen())
            {
                ::unlinkat(directory.get(), name.c_str(), 0);
                break;
            }
        }

        made.path = folder + "/" + name;
        return made;
    }
    return Temporary();
}

void removeLeftovers(const std::string& folder)
{
    const std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.c_str()));
    if (listing == nullptr)
        return;

    const int folderDescriptor = ::dirfd(listing.get());
    const auto now = std::time(nullptr);
    const auto user = ::geteuid();

    while (const dirent* const entry = ::readdir(listing.get()))
    {
        const std::string name = entry->d_name;
        struct stat status = {};
        if (!isNameOfTheScheme(name) ||
            ::fstatat(folderDescriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != user)
            continue;

        removeIfNoSaveWrites(folderDescriptor, name, status, now);
    }
}
} // namespace SaveTemporaries
