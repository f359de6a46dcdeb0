#pragma once

#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

// While it lives, the complaints that libraries write to the terminal go nowhere.
class MutedTerminal {
public:
    MutedTerminal()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedTerminal()
    {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

    Q_DISABLE_COPY_MOVE(MutedTerminal)

private:
    int terminal_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace platform
