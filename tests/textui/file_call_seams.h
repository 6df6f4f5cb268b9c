#pragma once
// Seams in close() and flock() for the tests of this program, for moments
// no test can bring about for real: the code under test calls these
// definitions in place of the C library's, and they do the real call
// unless a test has armed them. Each armed seam acts once.
#include <functional>
#include <string>

// The next close of the file at path closes it and reports error.
void failCloseOf(const std::string& path, int error);
// Just before the next lock is taken on a file, action runs.
void beforeNextLock(std::function<void()> action);
// Both seams disarmed.
void disarmFileCallSeams();
