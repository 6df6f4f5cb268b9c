#pragma once
// The list of towns a place can be chosen from by its name, and the
// search in it. The list is the text of the places file (data/places.txt):
//   # comment
//   ~ <TAB> C <TAB> F        the character C folds to F in searches
//   name <TAB> other names ("|" between) <TAB> region <TAB> country
//        <TAB> latitude <TAB> longitude <TAB> zone <TAB> population
// with the best known towns (the most people) first.
//
// A search sets case and accents aside (Montreal finds Montréal), looks
// at a town's name and its other names, and puts exact matches before
// names that only begin with the query, each group in the order of the
// list. "Name, Region" or "Name, CC" (the country's code) keeps the
// towns of that region or country.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {

struct Town {
  std::string name;                     // UTF-8, as GeoNames writes it
  std::vector<std::string> otherNames;  // spellings users write ("Beit Shemesh")
  std::string region;                   // the region's code within the country ("NJ", "06")
  std::string country;                  // ISO 3166 code ("US")
  double latitude = 0;                  // decimal degrees, north positive
  double longitude = 0;                 // decimal degrees, east positive
  std::string zone;                     // of the time zone database ("America/New_York")
  std::int64_t population = 0;
};

struct TownList {
  std::vector<Town> towns;                                // in the file's order
  std::unordered_map<char32_t, std::string> folds;        // from the "~" lines
  std::vector<std::vector<std::string>> foldedNames;      // each town's names, folded
  std::size_t badLines = 0;                               // lines that are no town
};

// Returns: the towns of the places file's text. A line that is not a
// town (too few fields, a number that is none) is counted and passed over.
TownList townListOf(std::string_view text);

// Returns: text in the form searches compare: each character folded by
// the list's table (accents off, small letters), ASCII letters in small
// letters, apostrophes and quotes dropped, dots, hyphens, slashes and
// brackets as blanks, runs of blanks as one, none at either end.
std::string foldedText(std::string_view text, const std::unordered_map<char32_t, std::string>& folds);

// Returns: the positions in list.towns of the towns that query names,
// best first, at most `most` of them.
std::vector<std::size_t> searchTowns(const TownList& list, std::string_view query, std::size_t most);

// Returns: whether the town at position is named exactly by query (its
// name or another name, case and accents aside), region or country
// included when query gives one.
bool namesExactly(const TownList& list, std::size_t position, std::string_view query);

// Returns: "Lakewood, NJ, US": the town's name, region and country.
std::string townTitle(const Town& town);

}  // namespace core
