/*
 * Holds the single definition of the record its header declares extern.
 */
#include "engine/calendar_state.h"

CalendarStateRecord CalendarState;
