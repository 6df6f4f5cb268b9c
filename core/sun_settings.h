#pragma once
// The settings of ozek.sun: the lines after the sixth, one setting a line,
// a word, a number and its unit:
//   candle-lighting 18 minutes   (minutes before sunset)
//   havdalah 8.5 degrees         (the sun that far below the horizon)
//   havdalah 50 minutes          (minutes after sunset)
// Words and units may be written in capitals; blank lines are passed over.
// A later line of the same word replaces an earlier one.
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct HavdalahSetting {
  bool inDegrees = false;  // the sun's depression in degrees, else minutes after sunset
  double amount = 0;
  friend bool operator==(const HavdalahSetting&, const HavdalahSetting&) = default;
};

// A line that was ignored: its word, and the rest of the line when the
// word is known but its value is not one it takes.
struct SettingProblem {
  std::string word;
  std::string value;
  bool unknownWord = false;
  friend bool operator==(const SettingProblem&, const SettingProblem&) = default;
};

struct SunSettings {
  std::optional<double> candleMinutes;      // minutes before sunset
  std::optional<HavdalahSetting> havdalah;
  std::optional<SettingProblem> problem;    // the first line ignored
  bool any() const { return candleMinutes || havdalah || problem; }
};

// The most lines of settings read after the sixth line; later ones are
// passed over unread, so a huge file costs no more than a short one.
inline constexpr int settingLineLimit = 32;

// Returns: text without the blanks, tabs and carriage returns around it.
// A line end written twice over ("\r\r\n", by a copy that turned each LF
// into CR LF again) leaves a CR that is no part of a name or a value.
std::string withoutSurroundingBlanks(std::string_view text);

// Returns: settings with the one line applied: the value it sets, or
// when the line is not a setting, its problem if none was met before.
SunSettings withSettingLine(SunSettings settings, std::string_view line);

// The one-line message about a line that was ignored: the file's own
// text between two fixed parts, so that a row too short for it can cut
// that text alone.
struct SettingMessage {
  std::string before;
  std::string fileText;
  std::string after;
};

// Returns: 'Unknown setting "candles" in ozek.sun',
// 'Bad value "18" for candle-lighting in ozek.sun' or
// 'No value for havdalah in ozek.sun'.
SettingMessage settingMessageOf(const SettingProblem& problem);

}  // namespace core
