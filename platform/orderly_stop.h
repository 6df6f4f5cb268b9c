#pragma once
// The orderly stops of ozek: a line on the screen, then the end of the
// program with status 1. The line also travels with the end of the
// program, so that it can be repeated on the normal terminal once the
// screen has been given back; otherwise the user would never see why
// the program ended.
#include <string>
#include <string_view>

[[noreturn]] void stopProgram(std::string_view message);

// The line of the last stop that carried one (an orderly stop or a file
// error); reading it clears it.
std::string takeStopMessage();
void keepStopMessage(const std::string& message);
