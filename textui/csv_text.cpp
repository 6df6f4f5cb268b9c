// Writing CSV: fields, rows and the file.
#include "textui/csv_text.h"

#include <array>

#include "core/name_tables.h"

namespace {

constexpr std::string_view crlf = "\r\n";
// The order here must match the fields in entryRow, which takes its array size from this one; a
// new column needs a change in both.
constexpr std::array<std::string_view, 6> header = {
    "Date", "Weekday", "Jewish day", "Jewish month", "Jewish year", "Event",
};

// Each field is quoted on its own before joining, so the separating commas and the closing CRLF
// stay outside the quotes.
template <std::size_t N>
std::string row(const std::array<std::string, N>& fields) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) text += ',';
    text += csvField(fields[i]);
  }
  text += crlf;
  return text;
}

std::string entryRow(const DatedEntry& entry) {
  const auto weekday = static_cast<std::size_t>(core::weekdayOf(core::dayNumberOf(entry.gregorian)));
  return row(std::array<std::string, header.size()>{
      isoDate(entry.gregorian),
      std::string(WeekdayNames[weekday]),
      std::to_string(entry.jewish.day),
      std::string(jewishMonthWords(entry.jewish)),
      std::to_string(entry.jewish.year),
      entry.summary,
  });
}

}  // namespace

namespace {

// A cell a spreadsheet would run as a formula: one that begins with "=",
// "+", "-" or "@", or with a tab or CR, which some take as blanks before
// such a sign.
bool startsLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

std::string csvField(std::string_view text) {
  const std::string guarded = startsLikeAFormula(text) ? "'" + std::string(text) : std::string(text);
  if (guarded.find_first_of(",\"\r\n") == std::string::npos) return guarded;
  std::string quoted = "\"";
  for (char c : guarded) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}


// With no entries the result is still the header row.
std::string csvText(std::span<const DatedEntry> entries) {
  std::array<std::string, header.size()> names;
  for (std::size_t i = 0; i < header.size(); ++i) names[i] = header[i];
  std::string text = row(names);
  for (const DatedEntry& entry : entries) text += entryRow(entry);
  return text;
}
