#pragma once
// The temporary files the program has made beside files they are to
// replace, for as long as they exist, so that a signal that ends the
// program removes them instead of leaving hidden files behind.
#include <string>

// Records path; a path too long for the record, or more files at once than
// it holds, are not recorded (they are removed as before on every other
// way out).
void recordTemporaryFile(const std::string& path);
// The file is gone or has taken its target's place.
void forgetTemporaryFile(const std::string& path);
// Removes every file recorded. Only async-signal-safe calls: for a signal
// handler.
void removeTemporaryFiles();
