/*
 * resumeNext returns false when its statement throws a RuntimeError, and true when it runs
 * through.
 */
#include <gtest/gtest.h>

#include "platform/errors.h"

TEST(ResumeNext, SkipsAFailingStatementAndReportsIt) {
    int reached = 0;
    EXPECT_FALSE(forms::resumeNext([&] { throw forms::RuntimeError(13, "Type mismatch"); }));
    EXPECT_TRUE(forms::resumeNext([&] { ++reached; }));
    EXPECT_EQ(reached, 1);
}
