// Menu items whose screens are not connected yet answer like a refused
// key. Each definition here goes when its screen is built.
#include "platform/console.h"
#include "shell/menu_operations.h"

