// Reading the places file's text and searching it by name.
#include "core/town_search.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace core {

namespace {

// Empty fields are kept: n separators give n + 1 fields, and an empty line gives one empty field.
// The views point into line.
std::vector<std::string_view> fieldsOf(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// One character of UTF-8 from position, moved past; a byte that begins
// no whole sequence is taken alone, as itself.
char32_t nextCharacter(std::string_view text, std::size_t& position) {
  // position must be below text.size().
  const auto lead = static_cast<unsigned char>(text[position]);
  // The top bits of the lead byte give the length: 110 two bytes, 1110 three, 11110 four. 0 marks
  // a byte that cannot lead.
  const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
  if (length <= 1 || position + length > text.size()) {
    ++position;
    return lead;
  }
  // The mask keeps the lead's own bits, 0x1F for a length of 2. For C3 A9 that is 3, then 3 * 64 +
  // 0x29 = 0xE9, which is é.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[position + k]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead is passed over, so the byte that broke the sequence is read next as a
      // character of its own.
      ++position;
      return lead;
    }
    c = (c << 6) | (next & 0x3F);
  }
  position += length;
  return c;
}

// The reverse of nextCharacter. A stray byte 0xE9, which that returns as the number E9, is written
// here as the two bytes C3 A9.
std::string utf8Of(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// The folded form of one ASCII character: empty for those dropped.
std::string_view foldedAscii(char c, char& lower) {
  switch (c) {
    case '\'': case '`': case '"': return {};
    case '.': case '-': case '/': case '(': case ')': case '_': case '\t': return " ";
    default: break;
  }
  lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return std::string_view(&lower, 1);
}

// Whether the whole of text is a number (a double or an integer).
template <typename Number>
bool parseWhole(std::string_view text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left after the number fails, and so does a number out of range for its type.
  return error == std::errc() && end == text.data() + text.size();
}

// "Lakewood, NJ": the name searched, and what names its region or country.
struct Query {
  std::string name;
  std::string qualifier;  // folded; empty when none
};

Query queryOf(const TownList& list, std::string_view text) {
  // The last comma divides the text, so a name may hold commas itself. With nothing but blanks
  // after it the qualifier folds to empty, and inQualifier lets every town through.
  const std::size_t comma = text.rfind(',');
  if (comma == std::string_view::npos) return {foldedText(text, list.folds), {}};
  return {foldedText(text.substr(0, comma), list.folds), foldedText(text.substr(comma + 1), list.folds)};
}

bool inQualifier(const Town& town, const TownList& list, const Query& query) {
  if (query.qualifier.empty()) return true;
  return foldedText(town.region, list.folds) == query.qualifier ||
         foldedText(town.country, list.folds) == query.qualifier;
}

enum class Match { none, prefix, exact };

Match matchOf(const TownList& list, std::size_t position, const Query& query) {
  // An empty name would be a prefix of every town's name, so a query such as ", NJ" is made to
  // match nothing.
  if (query.name.empty() || !inQualifier(list.towns[position], list, query)) return Match::none;
  Match best = Match::none;
  for (const std::string& name : list.foldedNames[position]) {
    if (name == query.name) return Match::exact;
    // The loop goes on after a prefix, as a later name of the same town may match exactly.
    if (name.starts_with(query.name)) best = Match::prefix;
  }
  return best;
}

// Empty text is not a number here.
bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string foldedText(std::string_view text, const std::unordered_map<char32_t, std::string>& folds) {
  std::string folded;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t c = nextCharacter(text, position);
    // ASCII never reaches the table, so a "~" line for an ASCII character has no effect on
    // folding.
    if (c < 0x80) {
      char lower = 0;
      folded += foldedAscii(static_cast<char>(c), lower);
      continue;
    }
    const auto fold = folds.find(c);
    folded += fold != folds.end() ? fold->second : utf8Of(c);
  }
  // Runs of blanks as one, none at either end.
  std::string tidy;
  // Tidying comes after folding because folding makes blanks: "St. John's" becomes "st  johns"
  // with two blanks, then "st johns".
  for (char c : folded) {
    if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
    tidy += c;
  }
  if (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
  return tidy;
}

// Works in two passes: the first gathers the folds and sets town lines aside, the second parses
// the towns. Names are folded while parsing, so the table must be complete by then, wherever its
// "~" lines stand in the text.
TownList townListOf(std::string_view text) {
  TownList list;
  std::vector<std::string_view> townLines;
  for (std::string_view line : fieldsOf(text, '\n')) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '~') {
      const std::vector<std::string_view> fields = fieldsOf(line, '\t');
      std::size_t position = 0;
      if (fields.size() == 3 && !fields[1].empty()) {
        const char32_t c = nextCharacter(fields[1], position);
        // The second field must be one whole character; a longer one makes the line a bad line. A
        // repeated character takes its last fold.
        if (position == fields[1].size()) {
          list.folds[c] = std::string(fields[2]);
          continue;
        }
      }
      ++list.badLines;
      continue;
    }
    townLines.push_back(line);
  }
  for (std::string_view line : townLines) {
    const std::vector<std::string_view> fields = fieldsOf(line, '\t');
    Town town;
    if (fields.size() != 8 || fields[0].empty() || !parseWhole(fields[4], town.latitude) ||
        !parseWhole(fields[5], town.longitude) || !parseWhole(fields[7], town.population)) {
      ++list.badLines;
      continue;
    }
    town.name = std::string(fields[0]);
    // Without this test an empty field would split into one empty other name.
    if (!fields[1].empty())
      for (std::string_view other : fieldsOf(fields[1], '|')) town.otherNames.emplace_back(other);
    town.region = std::string(fields[2]);
    town.country = std::string(fields[3]);
    town.zone = std::string(fields[6]);
    std::vector<std::string> folded{foldedText(town.name, list.folds)};
    for (const std::string& other : town.otherNames) folded.push_back(foldedText(other, list.folds));
    list.towns.push_back(std::move(town));
    // towns and foldedNames grow together, so one position serves for both; matchOf relies on it.
    list.foldedNames.push_back(std::move(folded));
  }
  return list;
}

std::vector<std::size_t> searchTowns(const TownList& list, std::string_view text, std::size_t most) {
  const Query query = queryOf(list, text);
  std::vector<std::size_t> exact, prefix;
  // The whole list is gone through even when prefix is full, since an exact match further down
  // still comes before them all.
  for (std::size_t position = 0; position < list.towns.size(); ++position) {
    const Match match = matchOf(list, position, query);
    if (match == Match::exact && exact.size() < most) exact.push_back(position);
    if (match == Match::prefix && prefix.size() < most) prefix.push_back(position);
  }
  exact.insert(exact.end(), prefix.begin(), prefix.end());
  // Each group holds up to most, so together they can be twice that: with most 5, 2 exact and 5
  // prefix matches make 7, and the last two are cut.
  if (exact.size() > most) exact.resize(most);
  return exact;
}

// position must be an index into list.towns. A name that only begins with the text does not count.
bool namesExactly(const TownList& list, std::size_t position, std::string_view text) {
  return matchOf(list, position, queryOf(list, text)) == Match::exact;
}

std::string townTitle(const Town& town) {
  // A region known only by its number ("06") tells a reader nothing.
  if (town.region.empty() || allDigits(town.region)) return town.name + ", " + town.country;
  return town.name + ", " + town.region + ", " + town.country;
}

}  // namespace core
