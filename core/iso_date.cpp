#include "core/iso_date.h"

#include <cstdio>

namespace {

std::string dateIn(const char* form, const core::GregorianDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, form, date.year, date.month, date.day);
  return text;
}

}  // namespace

std::string isoDate(const core::GregorianDate& date) { return dateIn("%04d-%02d-%02d", date); }

std::string isoBasicDate(const core::GregorianDate& date) { return dateIn("%04d%02d%02d", date); }
