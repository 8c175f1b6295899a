#pragma once
// The end of a program whose error nothing caught: a message naming the
// error, then exit code 1, rather than abort().

namespace ui::win {

[[noreturn]] void ReportUnhandledError() noexcept;

}  // namespace ui::win
