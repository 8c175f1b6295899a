#pragma once
// The check every bad-description table makes: the error names the place a
// row expects, field by field, each failure showing the whole error text.

#include <gtest/gtest.h>

#include "ReadError.h"

namespace ui::core::test {

inline void ExpectLocation(const EReadError& error, const TReadErrorLocation& expected) {
    const TReadErrorLocation& at = error.Location();
    EXPECT_EQ(at.resource, expected.resource) << error.what();
    EXPECT_EQ(at.pos.line, expected.pos.line) << error.what();
    EXPECT_EQ(at.pos.column, expected.pos.column) << error.what();
    EXPECT_EQ(at.componentPath, expected.componentPath) << error.what();
    EXPECT_EQ(at.property, expected.property) << error.what();
}

}  // namespace ui::core::test
