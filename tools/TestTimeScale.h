#pragma once
// How long a test waits on the machine it runs on.

#include <chrono>

namespace tools {

// `onAPlainMachine` times TEST_TIME_SCALE, a whole number from 1 up (1 when
// unset): how many times slower than a plain machine this one is, as on
// one that emulates its processor in software. Throws
// std::invalid_argument, naming the variable
// and its value, when it is set to anything else.
std::chrono::milliseconds Scaled(std::chrono::milliseconds onAPlainMachine);

}  // namespace tools
