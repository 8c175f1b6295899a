#pragma once
// A plain form of the library for tests that place controls of their own in
// it; freed after each test.

#include <gtest/gtest.h>

#include "Application.h"
#include "Form.h"

namespace test {

class HostForm : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // Creates the form's window and its controls', shows it and waits until
    // it is active; a fatal failure if it does not become active.
    void Show();

    // A control of class T placed in the form.
    template <class T>
    T& Add(int left, int top, int width, int height) {
        auto* control = new T(form);
        control->SetParent(form);
        control->SetBounds(left, top, width, height);
        return *control;
    }

    ui::win::TForm* form = nullptr;
};

}  // namespace test
