#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// Names the instances of a parameterised test after the `name` of their case.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
        return std::string(testCase.param.name);
    }
};

// Prints a case as its name, so that test listings and failures show "RoundsUp" rather than
// the case's bytes. Declared in the unnamed namespace of the test file, where that file's cases
// live, so that argument-dependent lookup finds it; it is more constrained than the test
// framework's own printer and wins over it.
namespace {
template <typename Case>
    requires requires(const Case& testCase) { std::string(testCase.name); }
[[maybe_unused]] void PrintTo(const Case& testCase, std::ostream* os) {
    *os << testCase.name;
}
}  // namespace
