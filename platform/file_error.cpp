// File errors shown as one line: the file's name and the system's reason.
#include "platform/file_error.h"

#include "platform/console.h"
#include "platform/program_end.h"
#include "platform/regular_file.h"

void reportFileError(const std::string& fileName, int errorNumber) {
  if (whereX() != 1) writeLine();
  writeLine(fileName + ": " + fileErrorReason(errorNumber));
}

void stopOnFileError(const std::string& fileName, int errorNumber) {
  reportFileError(fileName, errorNumber);
  endProgramWithMessage(1, fileName + ": " + fileErrorReason(errorNumber));
}
