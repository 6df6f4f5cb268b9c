// Reading one setting line of ozek.sun.
#include "core/sun_settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <vector>

namespace core {

namespace {

// Havdalah has two values here for its one word: the unit on the line decides between them.
enum class Setting { candleLighting, havdalahMinutes, havdalahDegrees };

// What each word takes: the unit and the range of its number.
struct SettingForm {
  std::string_view word;
  std::string_view unit;
  // Both ends are allowed: candle-lighting takes 0 and 120 themselves.
  double least, most;
  Setting setting;
};

// Singular and plural units have rows of their own, so "1 minute" needs no special case. "havdalah
// 20 minutes" fits its row, while "havdalah 20 degrees" fits none, 20 being above 18.
constexpr std::array<SettingForm, 6> settingForms = {{
    // word               unit       least  most
    {"candle-lighting",   "minutes",   0,   120, Setting::candleLighting},
    {"candle-lighting",   "minute",    0,   120, Setting::candleLighting},
    {"havdalah",          "minutes",   0,   180, Setting::havdalahMinutes},
    {"havdalah",          "minute",    0,   180, Setting::havdalahMinutes},
    {"havdalah",          "degrees",   0,    18, Setting::havdalahDegrees},
    {"havdalah",          "degree",    0,    18, Setting::havdalahDegrees},
}};

// The carriage return counts as a blank, so one left at a line's end never becomes part of its
// last word.
constexpr std::string_view blanks = " \t\r";

// The words are views into line, not copies; valueText depends on that.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = line.find_first_not_of(blanks); at != std::string_view::npos;
       at = line.find_first_not_of(blanks, at)) {
    // With no blank after the last word the search gives npos, which min turns into the line's
    // length.
    std::size_t end = std::min(line.find_first_of(blanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts keep negative chars away from tolower, which is undefined for them.
bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A plain decimal number: digits with an optional point and fraction.
std::optional<double> plainNumber(std::string_view text) {
  if (text.empty() || text.front() == '.' || text.back() == '.') return std::nullopt;
  // from_chars by itself would also take a minus sign, an exponent or "inf"; this check leaves it
  // digits and one point.
  if (std::count(text.begin(), text.end(), '.') > 1 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); }))
    return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits too many for a double come back as an error, so they give no number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The rest of the line after its first word, for the message.
std::string valueText(std::string_view line, std::string_view word) {
  // word must be a view into line, since its offset comes from subtracting pointers. In
  // "candle-lighting 18" the word ends at 15, and " 18" is trimmed to "18".
  return withoutSurroundingBlanks(line.substr(static_cast<std::size_t>(word.data() + word.size() - line.data())));
}

// Keeps the first problem met; later ones are dropped.
SunSettings withProblem(SunSettings settings, SettingProblem problem) {
  if (!settings.problem) settings.problem = std::move(problem);
  return settings;
}

SunSettings withSetting(SunSettings settings, Setting setting, double amount) {
  switch (setting) {
    case Setting::candleLighting: settings.candleMinutes = amount; break;
    // Both units write the same field, so a later line in degrees replaces an earlier one in
    // minutes, and the reverse.
    case Setting::havdalahMinutes: settings.havdalah = HavdalahSetting{false, amount}; break;
    case Setting::havdalahDegrees: settings.havdalah = HavdalahSetting{true, amount}; break;
  }
  return settings;
}

}  // namespace

std::string withoutSurroundingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

// A line that is refused changes only the problem: a value set by an earlier line stays.
SunSettings withSettingLine(SunSettings settings, std::string_view line) {
  const std::vector<std::string_view> words = wordsOf(line);
  if (words.empty()) return settings;
  const bool knownWord = std::any_of(settingForms.begin(), settingForms.end(),
                                     [&](const SettingForm& form) { return sameLetters(form.word, words[0]); });
  if (!knownWord) return withProblem(std::move(settings), {std::string(words[0]), {}, true});
  // Exactly three words: a missing unit or a word too many falls through to the problem below.
  if (words.size() == 3) {
    std::optional<double> amount = plainNumber(words[1]);
    for (const SettingForm& form : settingForms)
      if (amount && sameLetters(form.word, words[0]) && sameLetters(form.unit, words[2]) &&
          *amount >= form.least && *amount <= form.most)
        return withSetting(std::move(settings), form.setting, *amount);
  }
  return withProblem(std::move(settings), {std::string(words[0]), valueText(line, words[0]), false});
}

SettingMessage settingMessageOf(const SettingProblem& problem) {
  // Tested first, because an unknown word is stored with an empty value too and would otherwise
  // read as "No value".
  if (problem.unknownWord) return {"Unknown setting \"", problem.word, "\" in ozek.sun"};
  if (problem.value.empty()) return {"No value for ", problem.word, " in ozek.sun"};
  return {"Bad value \"", problem.value, "\" for " + problem.word + " in ozek.sun"};
}

}  // namespace core
