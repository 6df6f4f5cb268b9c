#pragma once
// How the pieces of the terminal library meet: the session starts curses
// and then uses the screen renderer and the keyboard.
void setTerminalUnicode(bool unicode);  // before curses starts: UTF-8 or ASCII only
void setUpTerminalColours();   // after curses has started
void defineKeypadKeys();       // after curses has started
void presentTerminalScreen();  // copies the console's cells and cursor
void redrawTerminalScreen();   // the whole screen anew, after a resize
int readTerminalKey();         // the console's key source
void forgetPendingTerminalKeys();
void ringTerminalBell();
