#pragma once
// The names the screens and converters print, in the numbering of each
// table's index. Entries hold at most the capacity given.
#include <array>
#include <string_view>

inline constexpr std::size_t monthNameCapacity = 10;
inline constexpr std::size_t yearTypeNameCapacity = 15;

// Index: month slot 1..13 (index 0 empty). Slot 6 is "Adar" in leap years
// too; the leap month is written without a blank.
inline constexpr std::array<std::string_view, 14> JewishMonthNames = {
    "",
    "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar", "AdarII",
    "Nisan",  "Iyyar",   "Sivan",  "Tammuz", "Av",    "Elul",
};

// Index: position 1..12 in the month list of a common year (index 0 empty).
inline constexpr std::array<std::string_view, 13> CommonMonthNames = {
    "",
    "Tishri", "Heshvan", "Kislev", "Tevet", "Shevat", "Adar",
    "Nisan",  "Iyyar",   "Sivan",  "Tammuz", "Av",    "Elul",
};

// Index: weekday 0..6, 0 = Sunday.
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat",
};

// Index: month 1..12 (index 0 empty).
inline constexpr std::array<std::string_view, 13> GregMonthNames = {
    "",
    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

// Index: yearType 1..6 (index 0 empty).
inline constexpr std::array<std::string_view, 7> YearTypeNames = {
    "",
    "Deficient",      "Normal",      "Full",
    "Deficient-Leap", "Normal-Leap", "Full-Leap",
};

namespace name_tables_detail {
template <std::size_t N>
constexpr bool fits(const std::array<std::string_view, N>& table, std::size_t capacity) {
  for (std::string_view name : table)
    if (name.size() > capacity) return false;
  return true;
}
}  // namespace name_tables_detail

static_assert(name_tables_detail::fits(JewishMonthNames, monthNameCapacity));
static_assert(name_tables_detail::fits(CommonMonthNames, monthNameCapacity));
static_assert(name_tables_detail::fits(WeekdayNames, monthNameCapacity));
static_assert(name_tables_detail::fits(GregMonthNames, monthNameCapacity));
static_assert(name_tables_detail::fits(YearTypeNames, yearTypeNameCapacity));
