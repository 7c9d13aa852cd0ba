#pragma once
// Ctrl-Break is noted when it happens (a signal handler or a byte 3 from the
// keyboard) and acted on by the console at its next write or key wait.

void RequestBreak();
bool BreakRequested();
void ClearBreak();
