#pragma once
// Parameterised cases are named by what they are, never numbered: a case's full name stays the same
// from build to build and says what failed.

#include <gtest/gtest.h>

#include <string>

namespace test {

// Names the cases of a table by their `name`.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& tested) const {
    return tested.param.name;
  }
};

// A case of a table of texts: what it is, and the text.
struct NamedText {
  const char* name;
  std::string text;
};

}  // namespace test
