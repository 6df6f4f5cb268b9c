// Menu items whose screens are not connected yet answer like a refused
// key. Each definition here goes when its screen is built.
#include "platform/console.h"
#include "shell/menu_operations.h"

void showGregorianYear() { writeChar('\a'); }
void showJewishYear() { writeChar('\a'); }
void jewishToGregorian() { writeChar('\a'); }
void gregorianToJewish() { writeChar('\a'); }
void showAnniversaries() { writeChar('\a'); }
void editNotes() { writeChar('\a'); }
void viewDocumentation() { writeChar('\a'); }
void printDocumentation() { writeChar('\a'); }
