#pragma once
// The printer: the device or file named by OZEK_PRINTER (default
// /dev/usb/lp0), opened when first written, bytes passed unchanged. A
// device that cannot be opened or written is a printer that is not ready:
// the call returns false at once, it never waits.
#include <string>
#include <string_view>

struct PrinterChannel {
  int descriptor = -1;
  std::string path;  // filled from OZEK_PRINTER when first opened
};

bool printerWrite(PrinterChannel& printer, std::string_view bytes);
bool printerWriteLine(PrinterChannel& printer, std::string_view line);  // line, then CR LF
bool printerClose(PrinterChannel& printer);
std::string printerPath();  // what OZEK_PRINTER names now
