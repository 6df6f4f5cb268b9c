/*
 * Tells options from values by their spelling alone, and reads a value from the word after the
 * flag or from behind its equals sign.
 */
#include "shell/option_words.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool looksLikeOption(std::string_view word) {
  return word.starts_with("--") || (word.size() > 1 && word[0] == '-' && isLetter(word[1]));
}

OptionValue takeOptionValue(std::span<const std::string_view> words, std::size_t& i, std::string_view flag) {
  const std::string_view word = words[i];
  OptionValue taken;
  if (word == flag) {
    taken.matched = true;
    taken.missing = i + 1 >= words.size() || looksLikeOption(words[i + 1]);
    // The index moves only when a value is taken, so an option that follows is still read as
    // itself.
    if (!taken.missing) taken.value = words[++i];
  } else if (word.size() > flag.size() && word.starts_with(flag) && word[flag.size()] == '=') {
    taken.matched = true;
    taken.value = word.substr(flag.size() + 1);
    taken.missing = taken.value.empty();
  }
  return taken;
}
