#pragma once
// The program's main window, created as the program creates it, shown as
// the message loop would show it, and freed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application.h"
#include "Unit1.h"

namespace test {

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates Form1 and shows it, as start-up does, and waits for the three
    // lines of the start; a fatal failure if they do not come.
    void Start();
    std::vector<std::string> Log() const;

    TForm1* form = nullptr;
    std::vector<std::string> reportedErrors;
};

}  // namespace test
