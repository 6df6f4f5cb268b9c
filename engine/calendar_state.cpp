/*
 * Defines the two globals the engine shares; every hook starts null.
 */
#include "engine/calendar_state.h"
#include "engine/engine_hooks.h"

CalendarStateRecord CalendarState;
EngineHooks engineHooks;
