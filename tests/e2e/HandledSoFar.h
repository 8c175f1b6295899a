#pragma once
// Waiting until the program has handled what was posted to it.

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "ProgramUnderTest.h"

namespace e2e {

// A message the program handles may post others, which land behind anything
// posted meanwhile: a key from the IME (WM_IME_KEYDOWN) posts the key, whose
// translation posts the character. So the wait covers what was posted to the
// program and two generations of what that posted in turn.
constexpr int PostedGenerations = 3;

// Posted messages are handled in order: once the list box holds the item
// data posted last, every message posted before it has been handled. The
// mark is posted again, once per generation, each time after the last one
// was handled. Fails if the program ends, or has not got there within 10 s.
// `meanwhile`, if set, runs every 100 ms of the wait (to let go of one of the
// system's modal loops, say).
[[nodiscard]] testing::AssertionResult HandledSoFar(const ProgramUnderTest& program, HWND list,
                                                    const std::function<void()>& meanwhile = nullptr);

}  // namespace e2e
