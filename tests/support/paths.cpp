/*
 * Turns paths fixed by macros at compile time into strings for the tests.
 */
#include "support/paths.h"

std::string buildDir() { return OZEK_BUILD_DIR; }
std::string sourceDir() { return OZEK_SOURCE_DIR; }
std::string programPath(const std::string& name) { return buildDir() + "/" + name; }
std::string faketimeLibrary() { return OZEK_FAKETIME_LIBRARY; }
