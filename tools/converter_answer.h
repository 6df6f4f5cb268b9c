#pragma once
// What one call of a converter gives, and how it is written: in a single
// call the results on standard output and the message on standard error;
// in batch mode one line of standard output for every line asked, and the
// message on standard error with the number of the input line.
#include <string>
#include <string_view>

struct ConverterAnswer {
  std::string lines;     // the results, each with its line end
  std::string message;   // why the call failed, without "** " or the bell,
                         // e.g. "Date must be between 1 and 29"; empty when none
  bool bell = false;     // the message sounds the bell
  bool usage = false;    // the parameters could not be used: the usage text
                         // stands for the message
  int wholeLines = 1;    // the result lines of a whole answer: 1, or
                         // hebciv's count of years (none when below 1)

  bool failed() const { return usage || !message.empty(); }
};

// The message of a failed single call as the user sees it: the three
// lines of the usage text (banner first, e.g. "** CIVHEB Version 2.2 -
// ..."), or "** " and the message, the bell after it when it has one.
std::string singleCallMessage(const ConverterAnswer& answer, std::string_view banner);

// Appends the answer to a line of batch input on standard output: its
// result lines, and an empty line for each one a failure left out.
void appendBatchLines(std::string& out, const ConverterAnswer& answer);

// Its message on standard error, one line naming the program and the
// input line: "civheb: line 3: Date must be between 1 and 29".
std::string batchMessage(const ConverterAnswer& answer, std::string_view program, long lineNumber);
