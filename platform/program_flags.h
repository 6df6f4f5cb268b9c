#pragma once
// The flags every program of the package answers the same way, before it
// looks at anything else on its command line.
#include <string_view>

enum class ProgramFlag { none, help, version };

// "--help" and "-h" ask for the usage text, "--version" for the version
// line; any other parameter is none of them.
ProgramFlag programFlagOf(std::string_view parameter);
