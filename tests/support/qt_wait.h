#pragma once

// Waiting for a window to reach a state inside a GoogleTest test. Qt's QTRY_* macros report a timeout
// to QTest's own log and return, which GoogleTest counts as a pass; these fail the test instead.

#include <QTest>
#include <gtest/gtest.h>
#include "support/qt_wait.h"

#define WAIT_TRUE_FOR(expr, timeoutMs) \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(expr); }, timeoutMs)) << "waited for " #expr

#define WAIT_TRUE(expr) WAIT_TRUE_FOR(expr, 5000)

#define WAIT_EQ(actual, expected)                                       \
    do {                                                                \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 5000); \
        ASSERT_EQ(actual, expected);                                    \
    } while (0)
