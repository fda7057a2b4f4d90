#pragma once

#include "FileDescriptor.h"

#include <string>

#include <sys/types.h>

// The files a save writes before they take a preset's place, named
// ".vzrp-saving.<process id>.<16 hex digits>" in the folder of the file they replace. The name is
// short whatever the preset's name (every name the file system takes for a preset must save),
// hidden, and never matches the preset pattern, so that no listing offers a save in progress or
// the leftover of one that never finished.
//
// A save holds a lock on its file from the moment it makes it until the file has taken the
// preset's place. The lock tells a save under way from the leftover of one that ended before its
// rename (a host that was killed, or ended by a file-size limit): the kernel drops the lock
// however its holder ends, and it holds across process namespaces (a sandboxed host), and across
// machines on a network file system that keeps locks. The process id in the name only keeps the
// names of different processes apart; it decides nothing (another namespace or machine may run a
// process of that number, or none).
namespace SaveTemporaries
{
// A file made by create. The lock belongs to the open file, so it is held while either descriptor
// is open: a writer may close `file` to learn of a late write error and keep `lock` open until
// the rename. `lock` is not open where the file system keeps no locks.
struct Temporary
{
    FileDescriptor file;
    FileDescriptor lock;
    std::string path;
};

// A new file in folder with the scheme's name, made by this call alone (O_EXCL), open for writing
// and locked, with permissions mode (less the umask). Its file is not open when it could not be
// made.
Temporary create(const std::string& folder, mode_t mode);

// Removes from folder the leftovers of earlier saves that never finished: entries whose name is
// exactly of the scheme, that are regular files of this effective user (a link is never followed)
// and whose lock no save holds. Where the lock cannot be tried (a file system that keeps no
// locks, a file this user may not open), only a file more than an hour old is taken for a
// leftover: a save has long finished by then. Nothing else is touched.
void removeLeftovers(const std::string& folder);
} // namespace SaveTemporaries
