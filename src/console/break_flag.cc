/*
 * Holds one request for the whole process, in a type that a signal handler may write.
 */
#include "console/break_flag.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t breakRequested = 0;
}

void RequestBreak() { breakRequested = 1; }
bool BreakRequested() { return breakRequested != 0; }
void ClearBreak() { breakRequested = 0; }
