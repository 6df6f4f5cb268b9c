#pragma once
// The texts of "civheb --help" and "hebciv --help".
#include <string>

std::string civhebHelp();
std::string hebcivHelp();
