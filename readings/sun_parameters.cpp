#include "readings/sun_parameters.h"

// Filled in with the sunset computation.
void loadSunParameters() {}
