/*
 * Builds both date forms through one routine that differs only in the hyphens, padding the year to
 * four digits and the month and day to two.
 */
#include "core/iso_date.h"

namespace {

// The digits of value, at least width of them (leading zeros).
void appendDigits(std::string& text, unsigned value, int width) {
  // Digits come out lowest first, so they are stored and then appended backwards: 4 at width 2 is
  // stored as 4, 0 and read as 04.
  char digits[8];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0 && count < 8);
  while (count < width) digits[count++] = '0';
  while (count > 0) text += digits[--count];
}

std::string dateText(const core::GregorianDate& date, bool hyphens) {
  std::string text;
  text.reserve(10);
  appendDigits(text, static_cast<unsigned>(date.year), 4);
  if (hyphens) text += '-';
  appendDigits(text, static_cast<unsigned>(date.month), 2);
  if (hyphens) text += '-';
  appendDigits(text, static_cast<unsigned>(date.day), 2);
  return text;
}

}  // namespace

std::string isoDate(const core::GregorianDate& date) { return dateText(date, true); }

std::string isoBasicDate(const core::GregorianDate& date) { return dateText(date, false); }
