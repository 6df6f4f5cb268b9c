#pragma once
#include <string>

// Where the tests find the built programs and the source tree.
std::string buildDir();
std::string sourceDir();
std::string programPath(const std::string& name);  // e.g. programPath("civheb")

// The libfaketime library that date-fixed runs preload; empty when the
// build found none.
std::string faketimeLibrary();
