// Faults in the system calls of the kit's file writer, for the suites linked with -Wl,--wrap for
// each call (zemta_wrap_file_calls in tests/CMakeLists.txt): every wrapper passes the call through
// unless a fault of that call is armed.
#pragma once

#include <cstddef>

namespace filefaults
{

enum class Call
{
    Mkstemp,   // fails: no temporary file can be made
    Write,     // fails before writing anything
    Fsync,     // fails
    Ftruncate, // fails without cutting the file
    Fallocate, // returns the error without reserving anything
    Fstatvfs,  // succeeds, but reports a volume without a free block
    Close,     // closes the descriptor, then reports the error
    Rename,    // fails without renaming
    Fsetxattr, // fails without setting the attribute
    Pathconf,  // succeeds, reporting the value given to reports()
};

const char* name(Call call);

// Armed while it lives. A fault with a signal raises that signal at each call and then passes
// the call through; otherwise each call fails with the error.
class Fault
{
public:
    Fault(Call call, int error, int signal = 0);
    ~Fault();
    Fault(const Fault&) = delete;
    Fault& operator=(const Fault&) = delete;

    // Only the next count calls fail; the calls after them pass through.
    Fault& times(int count);
    // The first count calls pass through; the fault applies from the one after them.
    Fault& skipping(int count);
    // A pathconf: the value it reports.
    Fault& reports(long value);
    // A write: the first bytes pass through (the call they end in writes short), then writes fail.
    Fault& after(std::size_t bytes);
    // A reservation: the bytes are reserved, growing the file, and then the error is reported.
    Fault& growing();

    // Calls intercepted since the fault was armed.
    int hits() const;

private:
    Call call_;
};

} // namespace filefaults
