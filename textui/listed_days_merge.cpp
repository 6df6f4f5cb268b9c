/*
 * Joins day-ordered lists of entries into one. Both functions end in the same std::merge, which
 * compares days only and puts the first list's entries ahead on a shared day. withTimedEntries
 * first filters and sorts the timed entries, then passes them as the second list, so they follow
 * the day's others.
 */
#include "textui/listed_days_merge.h"

#include <algorithm>
#include <iterator>

namespace {

bool earlierDay(const ListedDay& a, const ListedDay& b) { return core::dayNumberOf(a.date) < core::dayNumberOf(b.date); }

}  // namespace

std::vector<ListedDay> mergedByDay(std::vector<ListedDay> first, std::vector<ListedDay> second) {
  std::vector<ListedDay> both;
  both.reserve(first.size() + second.size());
  std::merge(std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()),
             std::make_move_iterator(second.begin()), std::make_move_iterator(second.end()), std::back_inserter(both),
             earlierDay);
  return both;
}

std::vector<ListedDay> withTimedEntries(std::vector<ListedDay> days, std::span<const ListedDay> timed,
                                        core::DayNumber first, core::DayNumber last) {
  std::vector<ListedDay> times;
  for (const ListedDay& day : timed)
    if (core::dayNumberOf(day.date) >= first && core::dayNumberOf(day.date) <= last) times.push_back(day);
  if (times.empty()) return days;
  // Stable, so that entries of equal day and time keep the order they had in timed.
  std::stable_sort(times.begin(), times.end(), [](const ListedDay& a, const ListedDay& b) {
    if (earlierDay(a, b) || earlierDay(b, a)) return earlierDay(a, b);
    // Two entries without a time compare as equal, which the sort needs for a consistent order.
    if (!a.time || !b.time) return a.time && !b.time;  // an evening the sun gives no time to, last
    return a.time->secondOfDay < b.time->secondOfDay;
  });
  return mergedByDay(std::move(days), std::move(times));
}
