#pragma once

// The shipped language files in place, the program state and the option block reset, for the
// window edit property tests of the pages.

#include "core/program_records.h"
#include "editor_test_fixture.h"

class WindowEditProperty : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        OptionBlock = {};
    }
    void TearDown() override {
        OptionBlock = {};
        EditorTest::TearDown();
    }
};
