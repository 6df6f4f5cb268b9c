#pragma once
// A seam in fork() for the tests of this program: the code under test
// calls this definition in place of the C library's, which it passes on
// to unless a test has asked for a failure.

// The next fork of the process fails with error, and starts nothing.
void failNextFork(int error);
