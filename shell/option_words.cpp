#include "shell/option_words.h"

#include <array>

#include "platform/program_flags.h"

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The options of the commands, and the commands they go with.
struct CommandOption {
  std::string_view option;
  std::string_view commands;
};

constexpr std::array<CommandOption, 6> commandOptions = {{
    {"--israel", "--list or --day"},
    {"--omer", "--list"},
    {"--sedra", "--list"},
    {"--times", "--list"},
    {"--place", "--list or --day"},
    {"--format", "--list, --day or --places"},
}};

// "--format=json" is the option --format.
std::string_view optionName(std::string_view word) { return word.substr(0, word.find('=')); }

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
    if (!taken.missing) taken.value = words[++i];
  } else if (word.size() > flag.size() && word.starts_with(flag) && word[flag.size()] == '=') {
    taken.matched = true;
    taken.value = word.substr(flag.size() + 1);
    taken.missing = taken.value.empty();
  }
  return taken;
}

std::optional<std::string> unknownOptionMessage(std::span<const std::string_view> parameters) {
  for (const std::string_view word : parameters) {
    if (!looksLikeOption(word) || programFlagOf(word) != ProgramFlag::none) continue;
    for (const CommandOption& known : commandOptions)
      if (optionName(word) == known.option)
        return std::string(known.option) + " goes with " + std::string(known.commands) + " (ozek --help)";
    return "unknown option " + std::string(word) + " (ozek --help lists them)";
  }
  return std::nullopt;
}
