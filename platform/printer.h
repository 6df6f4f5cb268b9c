#pragma once
// The printer: the device or file named by OZEK_PRINTER (default
// /dev/usb/lp0), opened when first written, bytes passed unchanged. A
// device that cannot be opened or written is a printer that is not ready:
// the call returns false, and errno tells why (never 0; a write that takes
// nothing is EIO, as for every writer, write_all.h). A busy printer, one whose
// buffer is full, is tried again until it has taken nothing for
// busyWaitMs; it is never waited for without end.
#include <string>
#include <string_view>

struct PrinterChannel {
  int descriptor = -1;
  std::string path;  // filled from OZEK_PRINTER when first opened
  int busyWaitMs = 15000;  // longest a busy printer may take nothing
};

bool printerWrite(PrinterChannel& printer, std::string_view bytes);
bool printerWriteLine(PrinterChannel& printer, std::string_view line);  // line, then CR LF
bool printerClose(PrinterChannel& printer);
std::string printerPath();  // what OZEK_PRINTER names now
