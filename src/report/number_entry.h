#pragma once
// One bounded decimal number typed at the cursor: digits echoed, backspace
// takes the last one back, a value out of range rings the bell and starts
// over, Enter on an empty entry takes the default.
#include <cstdint>

#include "console/console.h"

std::int16_t ReadNumber(Console& console, std::int16_t maxLength, std::int16_t minValue,
                        std::int16_t maxValue, std::int16_t defaultValue);
