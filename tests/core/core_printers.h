#pragma once
// How the core's values are shown in failure messages.
#include <ostream>

#include "core/calendar_core.h"
#include "core/molad_record.h"

// Shown as "weekday hour:minute.part".
inline void PrintTo(const MoladTime& m, std::ostream* os) {
  *os << m.weekday << " " << m.hour << ":" << m.minute << "." << m.part;
}

namespace core {

inline void PrintTo(const GregorianDate& d, std::ostream* os) { *os << d.year << "-" << d.month << "-" << d.day; }
inline void PrintTo(const JewishDate& d, std::ostream* os) {
  *os << d.year << " slot " << d.slot << " day " << d.day;
}

}  // namespace core
