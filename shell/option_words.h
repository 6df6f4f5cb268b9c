#pragma once
// The words of ozek's command line that are options: telling an option
// from a value, and taking an option's value.
#include <span>
#include <string>
#include <string_view>

// Returns: whether word is written as an option: "--" and more, or "-"
// and a letter ("-x"). "-", "-5" and the single letters m, n, i are not.
bool looksLikeOption(std::string_view word);

// An option that takes a value, "--place NAME" or "--place=NAME".
struct OptionValue {
  bool matched = false;     // words[i] is the option
  bool missing = false;     // matched, but no value follows (or "--place=")
  std::string_view value;   // when matched and not missing
};

// Returns: whether words[i] is the option flag and its value; a word
// that looksLikeOption is no value. When the value is the next word, i
// is moved onto it.
OptionValue takeOptionValue(std::span<const std::string_view> words, std::size_t& i, std::string_view flag);
