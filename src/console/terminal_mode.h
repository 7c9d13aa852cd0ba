#pragma once
// The terminal's own state, given back on every way out: the keyboard mode
// set for key reading and the colours the console used. Safe to call from a
// signal handler.

// Puts the terminal on `fd` into raw mode (no echo, no line editing, Ctrl-C
// as byte 3), remembering its mode first.
bool EnterRawMode(int fd);
// Puts back the remembered mode and, when colours were shown, the terminal's
// default colours. Idempotent.
void RestoreTerminal();
// The console showed a colour that the terminal must be reset from.
void NoteColourShown();
// SIGINT becomes a Ctrl-Break request; SIGTERM and SIGHUP restore the
// terminal and end the program as the signal would.
void InstallSignalHandlers();
