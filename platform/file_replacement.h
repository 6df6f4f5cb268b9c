#pragma once
// Replacing a file whole without ever leaving it half written: the new
// contents go to a temporary file beside it, which takes the file's place
// only once it is complete and on the disk. Until then the file of that
// name (if any) stays exactly as it was; a replacement given up, or cut
// short by a signal that ends the program, leaves nothing behind.
#include <string>

struct FileReplacement {
  std::string target;     // the file to replace; a link is followed to its file
  std::string temporary;  // the temporary file beside it, while one is open
  int descriptor = -1;    // open for writing on the temporary file
};

// Creates the temporary file beside target (through a link, beside the
// file the link names). An existing target must be a regular file the
// user may write (EACCES, say, otherwise; nothing is made). The temporary
// file gets the permissions of the file it replaces (and its owner, where
// that is allowed), or those of a new file.
// Returns: 0, or the error number (replacement.descriptor is then -1).
int beginReplacement(FileReplacement& replacement, const std::string& target);

// Flushes the temporary file to the disk, closes it and moves it into the
// target's place. On failure the temporary file is removed.
// Returns: 0, or the error number.
int finishReplacement(FileReplacement& replacement);

// Closes and removes the temporary file; the target is left alone.
void abandonReplacement(FileReplacement& replacement);
