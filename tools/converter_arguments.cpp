// Parsing shared by the two converters (filled in with them).
