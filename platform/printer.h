#pragma once
// The printer: the device, file or command named by OZEK_PRINTER, opened
// when first written, bytes passed unchanged. A name beginning with '|' is
// a command that receives each job on its standard input, run with
// /bin/sh -c once a job; its exit status counts. Without OZEK_PRINTER the
// printer is /dev/usb/lp0 when it can be written, else the spooler's `lp`
// when it is on the PATH. A device that cannot be opened or written, or a
// command that fails, is a printer that is not ready: the call returns
// false, errno tells why (never 0; a write that takes nothing is EIO, as
// for every writer, write_all.h) and printerProblem tells which printer
// and why in one line. A busy printer, one whose buffer is full, is tried
// again until it has taken nothing for busyWaitMs; it is never waited for
// without end.
//
// A command runs in a process group of its own. While it keeps the
// program waiting (slow to take the job, or to end once it has it) the
// channel asks cancelRequested every little while; when that says yes,
// the command's whole group is ended and the job fails with ECANCELED,
// the reason "cancelled". No command is left running when the program
// ends (endPrintJobs), not even one that ignores SIGTERM.
#include <sys/types.h>

#include <string>
#include <string_view>

struct PrinterChannel {
  int descriptor = -1;
  std::string path;  // the printer as first opened: a device or file, or "|command"
  int busyWaitMs = 15000;  // longest a busy printer may take nothing
  pid_t job = -1;          // the command printing this job, leader of its process group
  int unreadProbe = -1;    // the read end of the command's pipe, kept to count what it left
  long long sent = 0;      // the bytes written to this job
  std::string reason;      // why the printer was last not ready
  // Asked about every 50 ms while a command keeps the program waiting;
  // true cancels the job. Empty: the job is waited for.
  bool (*cancelRequested)() = nullptr;
};

bool printerWrite(PrinterChannel& printer, std::string_view bytes);
// The line end of the printer named by path, the one rule for every line
// a printer gets: LF for a command, which hands the job to a program as
// text, CR LF for a device (or a file standing in for one).
std::string_view printerLineEnd(std::string_view path);
// The line, then the printer's line end.
bool printerWriteLine(PrinterChannel& printer, std::string_view line);
// Ends the job: a command is waited for and must exit with status 0,
// having read the whole job ("the printer took N of M bytes" otherwise).
bool printerClose(PrinterChannel& printer);
// Gives the job up: a command's process group is ended (reason
// "cancelled"), a device or file closed; what was sent stays sent.
void printerCancel(PrinterChannel& printer);
// Ends the process group of every command still printing: SIGTERM, then,
// for any that has not ended within a second, SIGKILL. Safe in a signal
// handler; also run when the program exits.
void endPrintJobs();
std::string printerPath();  // the printer that would be used now
bool printerIsCommand(std::string_view path);
// One line naming the printer and the reason it was not ready, such as
// "Printer /dev/usb/lp0: Permission denied".
std::string printerProblem(const PrinterChannel& printer);
