#pragma once
// What both converters' main functions do around their own work.
#include <string>
#include <vector>

using ConverterRun = int (*)(const std::vector<std::string>& args, std::string& out);

// Runs the converter on the command line (without the program name),
// prints what it wrote on standard output, and returns its exit status, or
// 1 when the output could not be written, whatever was converted.
int runConverterProgram(int argc, char** argv, ConverterRun run);
