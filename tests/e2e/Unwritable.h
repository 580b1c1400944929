// A file or folder made unwritable for a test.
#pragma once

#include <string>

namespace e2e
{

// Unwritable for the lifetime of the object: immutable where that is allowed (root ignores
// permission bits), else without write permission. An immutable folder takes no new entry, while
// the files in it can still be written.
class Unwritable
{
public:
    explicit Unwritable(const std::string& path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool unwritable() const { return madeImmutable || madeReadOnly; }

private:
    std::string path;
    int flags = 0;
    bool madeImmutable = false;
    bool madeReadOnly = false;
};

} // namespace e2e
