#pragma once

#include <gtest/gtest.h>
#include <string>

// Names the instances of a parameterised test after the `name` of their case.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
        return std::string(testCase.param.name);
    }
};
