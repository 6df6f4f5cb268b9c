#pragma once
// Readable names for parameterized tests, in place of the case's index.
#include <string>
#include <string_view>

// A case's description as a test name: letters and digits are kept, every
// run of other characters becomes one '_'.
std::string testNameOf(std::string_view description);

// A date as a test name, e.g. "2023_9_16".
std::string dateTestName(int year, int month, int day);

// Name generator for cases that carry their description in `name`.
struct NameOfCase {
  template <class Info>
  std::string operator()(const Info& info) const {
    return testNameOf(info.param.name);
  }
};
