#pragma once
// A print job that keeps the program waiting (a print command slow to
// take the job or to end): the key row says so, and Esc cancels the job
// (printer.h); any other key gets the bell.

// The check a printer channel asks while it waits (cancelRequested of
// PrinterChannel): true once Esc is pressed. The first call shows the
// notice on row 25.
bool printWaitCancelled();
// Takes the notice away again, if it was shown; the window, the cursor and
// the colours stay as they were.
void endPrintWait();
