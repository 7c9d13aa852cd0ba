#pragma once
// Callers type their own names, often all in capitals or all in lower case.
// ProperName gives every word a capital and keeps a few fixed patterns:
// Roman numerals, (NEW)-style tags, HD, and "v" before a digit or "c." in
// lower case.
#include "textlib/text.h"

Text ProperName(const Text& name);
