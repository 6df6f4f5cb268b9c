#pragma once
// The Yahrzeit screen (menu item 5): a heading line, the Gregorian date of
// the event through the whole of menu item 4, then the Gregorian dates of
// its Jewish month and day over the years the user asks for, under the
// heading.
#include <cstddef>

#include "screens/screen_context.h"

inline constexpr std::size_t headingCapacity = 80;  // characters of the heading kept

// Menu item 5: the whole screen, back to the menu after its last key.
void showAnniversaries(const ScreenContext& context);
