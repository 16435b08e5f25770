// The files the run has made under temporary names and not yet renamed or removed, and
// the end of a run that cannot unwind to its outputs (a watchdog thread, Xlib's handler
// of a lost connection): those files are removed, the line said, and the process ends.
//
// A temporary is made, renamed and removed only through these functions: each is done
// with the list held, so that a run ended at once from another thread leaves none of
// its temporaries behind, even one being made at that moment.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace sundotte {

// Creates `path` exclusively (O_CREAT | O_EXCL with `flags`) as a temporary of the run:
// the descriptor, or -1 with errno as open() leaves it.
int create_temporary(const std::filesystem::path& path, int flags, mode_t mode);

// Renames the temporary to `target`, which it becomes: 0, or -1 with errno as rename().
int rename_temporary(const std::filesystem::path& temporary, const std::filesystem::path& target);

// Removes the temporary.
void remove_temporary(const std::filesystem::path& temporary);

// Ends the process with `status` at once, from any thread: every temporary is removed
// first, and `message`, when not empty, is said on stderr as "sundotte: MESSAGE", its
// control bytes shown as "?". Nothing unwinds, nothing else is written.
[[noreturn]] void end_at_once(int status, std::string_view message);

}  // namespace sundotte
