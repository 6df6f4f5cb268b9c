/*
 * Defines the settings that runOzek fills at start-up, with switches off until then.
 */
#include "shell/program_settings.h"

bool skipTitle = false;
std::string sunFilePath;
bool israelSwitch = false;
Manual loadedManual;
