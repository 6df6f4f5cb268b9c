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

// Whether writing to path would follow a link that a shared folder's
// other users could have planted: as the kernel's protected_symlinks
// does, a link in a folder that is sticky and that everyone may write is
// followed only when the user owns it or the folder's owner does. Each
// folder named on the way and each link of the chain is looked at.
// Returns: 0, or EACCES for a link that is not followed.
int linkRefusal(const std::string& path);

// Returns: the file path names once its links are followed, when that is
// another file than the name typed (path is a link); empty otherwise.
std::string fileALinkNames(const std::string& path);

// Creates the temporary file beside target (through a link, beside the
// file the link names; a link linkRefusal refuses gives EACCES). An existing target must be a regular file the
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
