/*
 * Enters each kept state in its control's list on construction and removes it on destruction, so
 * that no pointer to a destroyed state stays behind.
 */
#include "KeptWindowState.h"

#include <algorithm>

#include "WinControl.h"

namespace ui::win {

TKeptWindowState::TKeptWindowState(TWinControl& control) : control_(control) { control_.keptStates_.push_back(this); }

TKeptWindowState::~TKeptWindowState() {
    std::vector<TKeptWindowState*>& states = control_.keptStates_;
    states.erase(std::remove(states.begin(), states.end(), this), states.end());
}

}  // namespace ui::win
