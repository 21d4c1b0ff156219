/*
 * Forks a child that counts core kill points through a hook and raises SIGKILL at the n-th, while
 * the parent waits and reports whether that signal ended the child.
 */
#include "Przerwanie.h"

#include "core/Dziennik.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

bool zabijWPunkcie(int n, const std::function<void()>& dzialanie)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        int punkt = 0;
        core::ustawPunktPrzerwania([&] {
            if (++punkt == n)
                ::raise(SIGKILL);
        });
        dzialanie();
        ::_exit(0);
    }
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    return WIFSIGNALED(stan) && WTERMSIG(stan) == SIGKILL;
}
