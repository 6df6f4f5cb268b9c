// The start-up dialogue of the sunset file.
#include "shell/sun_file_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "core/sun_file.h"
#include "platform/console.h"
#include "platform/file_error.h"
#include "platform/file_search.h"
#include "platform/regular_file.h"
#include "platform/write_all.h"
#include "textui/toolkit.h"

namespace {

// Writes the default file as a new file only: whatever holds the name
// already (a file made meanwhile, a link, even one to a missing file, a
// FIFO, a folder) is left alone and gives EEXIST. Returns 0 or the error
// number of the failure.
int createDefaultSunFile(const std::string& name) {
  int descriptor = -1;
  if (int error = openRegularFile(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, descriptor, 0666))
    return error;
  int error = writeAll(descriptor, core::defaultSunFileText());
  if (::close(descriptor) != 0 && error == 0) error = lastSystemError();
  if (error != 0) std::remove(name.c_str());  // leave no half-written file to be found next time
  return error;
}

}  // namespace

std::string findOrCreateSunFile() {
  std::string path = findDataFile(core::sunFileName, searchPath);
  if (!path.empty()) return path;
  const NewFilePlace place = placeForNewFile(core::sunFileName);
  clrScr();
  writeMessage(std::string("Can't find the Sunset Parameter file OZEK.SUN. Creating default file") +
               (place.userFolderNamed.empty() ? "." : " in " + place.userFolderNamed + "."));
  strikeAnyKey();
  const std::string created = place.path.empty() ? std::string(core::sunFileName) : place.path;
  int error = prepareNewFile(place);
  if (error == 0) error = createDefaultSunFile(created);
  path = findDataFile(core::sunFileName, searchPath);  // also one made meanwhile elsewhere
  if (!path.empty()) return path;
  if (error != 0) stopOnFileError(created, error);
  return created;
}
