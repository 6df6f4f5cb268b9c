#pragma once
// Dated entries as a CSV file (RFC 4180): a header row, then one row per
// entry with the Gregorian date in ISO form, its weekday, the Jewish day,
// month and year, and the entry's words; UTF-8, CRLF line ends.
#include <span>
#include <string>
#include <string_view>

#include "core/iso_date.h"
#include "textui/dated_entry.h"

// Returns: a field as RFC 4180 writes it: in double quotes, with its
// quotes doubled, when it holds a comma, a quote, CR or LF; else as it is.
// A text that begins with "=", "+", "-", "@", a tab or CR gets an
// apostrophe before it, so that a spreadsheet shows it rather than run
// it as a formula.
std::string csvField(std::string_view text);

// Returns: the whole file.
std::string csvText(std::span<const DatedEntry> entries);
