#pragma once
// Texts in JSON, for the files other programs read.
#include <string>
#include <string_view>

// Returns: text as a JSON string in quotes, '"' and '\\' escaped and the
// control characters written as \u00XX; other bytes (UTF-8) as they are.
std::string jsonString(std::string_view text);
