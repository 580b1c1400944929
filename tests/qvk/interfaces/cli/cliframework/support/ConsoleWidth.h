// Puts a pseudo terminal of a given width on standard input for the lifetime of
// the object (or /dev/null for a width of 0), so that console-width code can be
// tested whatever standard input the test runner has.
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fixtures
{

class ConsoleWidth
{
public:
    explicit ConsoleWidth(unsigned short columns) : saved(dup(0)), master(-1), slave(-1)
    {
        if (columns == 0)
        {
            slave = open("/dev/null", O_RDONLY);
        }
        else
        {
            master = posix_openpt(O_RDWR | O_NOCTTY);
            if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
            {
                slave = open(ptsname(master), O_RDWR | O_NOCTTY);
            }
            if (slave >= 0)
            {
                struct winsize size = {};
                size.ws_row = 24;
                size.ws_col = columns;
                ioctl(slave, TIOCSWINSZ, &size);
            }
        }
        ok = slave >= 0 && dup2(slave, 0) == 0;
    }

    ~ConsoleWidth()
    {
        dup2(saved, 0);
        close(saved);
        if (slave >= 0)
        {
            close(slave);
        }
        if (master >= 0)
        {
            close(master);
        }
    }

    ConsoleWidth(const ConsoleWidth&) = delete;
    ConsoleWidth& operator=(const ConsoleWidth&) = delete;

    bool ok = false;

private:
    int saved;
    int master;
    int slave;
};

} // namespace fixtures
