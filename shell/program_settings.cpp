#include "shell/program_settings.h"

bool monochromeMode = false;
bool skipTitle = false;
std::string searchPath;
