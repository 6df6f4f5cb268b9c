/*
 * Defines the screens' shared variables; the month slot starts at 1.
 */
#include "screens/screen_state.h"

std::int16_t monthSlot = 1;
std::string headingText;
bool israelMode = false;
