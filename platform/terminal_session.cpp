// The ncurses side of the console (being written).
