#pragma once
// The Yahrzeit screen (menu item 5): a heading line, the Gregorian date of
// the event through the whole of menu item 4, then the Gregorian dates of
// its Jewish month and day over the years the user asks for, under the
// heading.
#include <cstddef>
#include <string>

inline constexpr std::size_t headingCapacity = 80;  // characters of headingText kept

// Menu item 5: the whole screen, back to the menu after its last key.
// sunFile: the path of ozek.sun, for item 4's sunset.
void showAnniversaries(const std::string& sunFile);
