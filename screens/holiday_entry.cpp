#include "screens/holiday_entry.h"

#include <array>

namespace {

// The holidays' names in full, by row of HolidayTable (whose labels are
// cut to fit the report's column).
constexpr std::array<std::string_view, 15> holidayNames = {
    "Rosh Hashanah",      //  0
    "Yom Kippur",         //  1
    "Succoth",            //  2
    "Sh'mini Atzeret",    //  3
    "Simchat Torah",      //  4
    "Hanukkah",           //  5
    "Tu B'Shevat",        //  6
    "Purim",              //  7
    "Passover",           //  8
    "Yom Hashoah",        //  9
    "Yom Haatzmaut",      // 10
    "Lag B'Omer",         // 11
    "Shavuot",            // 12
    "Tisha B'Av",         // 13
    "Erev Rosh Hashanah", // 14
};
static_assert(holidayNames.size() == HolidayTable.size());

}  // namespace

DatedEntry holidayEntry(const Holiday& holiday) {
  return namedDayEntry(coreDateOf(holiday.date), holidayNames[holiday.row]);
}
