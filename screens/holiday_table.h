#pragma once
// The holidays of a Jewish year, in the order the reports list them, and
// the rules that move, rename or drop some of them in some years: the
// table as data, and one pure function that applies the rules to a year.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/calendar_core.h"

struct HolidayRow {
  std::string_view label;    // names the Jewish date; always 23 characters ending in ", "
  std::int16_t slot;         // month slot of month_tables.h
  std::int16_t day;
};

inline constexpr std::size_t holidayLabelLength = 23;

// Purim is kept as Adar II 14: in a common year that day counts as Adar 14.
inline constexpr std::array<HolidayRow, 15> HolidayTable = {{
    //  label                       slot         day
    {"Rosh Hashanah Tish  1, ",     1,           1},   //  0
    {"Yom Kippur    Tish 10, ",     1,          10},   //  1
    {"Succoth       Tish 15, ",     1,          15},   //  2
    {"Sh'mini Atz   Tish 22, ",     1,          22},   //  3
    {"Simchat Torah Tish 23, ",     1,          23},   //  4
    {"Hanukkah       Kis 25, ",     3,          25},   //  5
    {"Tu B'Shevat   Shev 15, ",     5,          15},   //  6
    {"Purim         Adar 14, ",     7,          14},   //  7
    {"Passover       Nis 15, ",     8,          15},   //  8
    {"Yom Hashoah    Nis 27, ",     8,          27},   //  9
    {"Yom Haatzmaut Iyyar 5, ",     9,           5},   // 10
    {"Lag B'Omer   Iyyar 18, ",     9,          18},   // 11
    {"Shavuot        Siv  6, ",    10,           6},   // 12
    {"Tisha B'Av      Av  9, ",    12,           9},   // 13
    {"Erev RoshHash Elul 29, ",    13,          29},   // 14
}};

// The labels of a holiday moved or renamed by the rules.
inline constexpr std::string_view yomHaatzmautIyyar4Label = "Yom Haatzmaut Iyyar 4, ";
inline constexpr std::string_view yomHaatzmautIyyar3Label = "Yom Haatzmaut Iyyar 3, ";
inline constexpr std::string_view yomHaatzmautIyyar6Label = "Yom Haatzmaut Iyyar 6, ";
inline constexpr std::string_view tishaBavAv10Label       = "Tisha B'Av      Av 10, ";
inline constexpr std::string_view purimAdarIILabel        = "Purim      Adar II 14, ";
// ... and those of the calendar as kept in Israel.
inline constexpr std::string_view simchatTorahIsraelLabel = "Simchat Torah Tish 22, ";
inline constexpr std::string_view yomHashoahNisan26Label  = "Yom Hashoah    Nis 26, ";
inline constexpr std::string_view yomHashoahNisan28Label  = "Yom Hashoah    Nis 28, ";

inline constexpr std::size_t simchatTorahRow = 4;
inline constexpr std::size_t hanukkahRow = 5;
inline constexpr std::size_t tuBShevatRow = 6;
inline constexpr std::size_t purimRow = 7;
inline constexpr std::size_t yomHashoahRow = 9;
inline constexpr std::size_t yomHaatzmautRow = 10;
inline constexpr std::size_t tishaBavRow = 13;

// One holiday as the reports list it.
struct Holiday {
  std::size_t row;             // its row of HolidayTable
  std::string_view label;      // the row's label, or the label of the rule that moved it
  core::JewishDate jewishDate; // the day kept (Adar of a common year as slot 6)
  core::DayNumber dayNumber;   // its day
  core::GregorianDate date;    // and the Gregorian date of that day
};

// Preconditions: 2 <= jewishYear <= 32765.
// Returns: the holidays of the year in the order of HolidayTable, after
// the rules: Yom Haatzmaut (from 1949) moves off Friday and the Sabbath
// to the Thursday before, and from 5764 (2004) off Monday to the Tuesday
// after, as the law of Israel has it since then; Tisha B'Av on the Sabbath moves to the Sunday;
// Purim of a leap year is named as in Adar II; from 5711 Yom Hashoah
// moves off Friday to Thursday Nisan 26 and off Sunday to Monday Nisan
// 28, by the Israeli law kept everywhere; Yom Hashoah is listed from
// 1951 and Yom Haatzmaut from 1949. With israel, the calendar as kept in
// Israel: Simchat Torah on Tishri 22, the day of Sh'mini Atzeret.
std::vector<Holiday> yearHolidays(std::int16_t jewishYear, bool israel);

// Preconditions: 1583 <= gregorianYear <= 3239.
// Returns: the holidays that the Gregorian year report lists, those of
// them that fall in the year: Tu B'Shevat to Tisha B'Av of the Jewish
// year that ends in the year, then Rosh Hashanah to Hanukkah of the one
// that begins in it; from 3032 on, in some years, Hanukkah first (that of
// the Jewish year ending in the year, in its January) or not at all (in
// the next January).
std::vector<Holiday> gregorianYearHolidays(std::int16_t gregorianYear, bool israel);
