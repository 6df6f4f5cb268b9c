/*
 * Builds test names from letters, digits and underscores.
 */
#include "support/test_names.h"

#include <cctype>

std::string testNameOf(std::string_view description) {
  std::string name;
  bool gap = false;
  for (char ch : description) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      // Written only when another letter or digit follows, so no '_' leads or trails: "Adar I,
      // 30!" gives "Adar_I_30".
      if (gap && !name.empty()) name += '_';
      name += ch;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name;
}

std::string dateTestName(int year, int month, int day) {
  return std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
}
