#pragma once
// A real kill at a chosen step: the step's kill points (core::punktPrzerwania) counted in a child
// process that dies by SIGKILL at the n-th.
#include <functional>

// Runs `dzialanie` in a child process that is killed at its n-th kill point (from 1); true when
// it was killed there, false when it ran to its end first.
bool zabijWPunkcie(int n, const std::function<void()>& dzialanie);
