#pragma once
// What the user sees of the program, each thing named, as text: every
// window of its thread (shown, enabled, where), any other window it shows,
// the text and the log, the focus.

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "MainWindowParts.h"
#include "TargetWindows.h"

namespace e2e {

using Sight = std::map<std::string, std::string>;

Sight WhatTheUserSees(const std::vector<Target>& targets, const MainWindowParts& parts, DWORD processId);

// One line per thing that differs: "\n  name: before -> after".
std::string Differences(const Sight& before, const Sight& after);

}  // namespace e2e
