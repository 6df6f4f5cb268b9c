/*
 * Turns a command's parameters into words and options in one pass from left to right, driven by
 * the table in CommandSyntax. Each parameter is first matched against the options, then checked
 * for a leading dash, and otherwise kept as a plain word. The first refusal ends the pass, with
 * the words before it kept. The results are views, so the characters behind the parameters and the
 * syntax must outlive them.
 */
#include "shell/command_options.h"

#include <algorithm>

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "--" and more, or "-" and a letter ("-x"); not "-" nor "-5".
bool looksLikeOption(std::string_view word) {
  // A dash before a digit does not count, so "-5" can be an option's value, though standing alone
  // it is refused by isUnknownOption.
  return word.starts_with("--") || (word.size() > 1 && word[0] == '-' && isLetter(word[1]));
}

// "text, csv, ics or json"
std::string choiceList(std::span<const std::string_view> choices) {
  std::string list;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) list += i + 1 == choices.size() ? " or " : ", ";
    list += choices[i];
  }
  return list;
}

std::string choicesNote(const CommandOption& option) {
  return option.choices.empty() ? "" : " (" + choiceList(option.choices) + ")";
}

// The option the word gives ("--format" or "--format=..."), or none.
const CommandOption* optionOf(std::string_view word, const CommandSyntax& syntax) {
  const auto named = std::find_if(syntax.options.begin(), syntax.options.end(), [word](const CommandOption& option) {
    // The '=' must follow the whole name, so "--formatx=csv" does not match "--format". A switch
    // matches only exactly: "--israel=yes" ends as an unknown option.
    return word == option.name || (!option.value.empty() && word.starts_with(option.name) &&
                                   word.size() > option.name.size() && word[option.name.size()] == '=');
  });
  return named == syntax.options.end() ? nullptr : &*named;
}

std::string refusal(const CommandSyntax& syntax, std::string_view text) {
  return std::string(syntax.command) + ": " + std::string(text);
}

// The value of the option at words[i]: the rest of "--name=value", or the
// next word (i moved onto it); empty when there is none.
std::string_view valueAt(std::span<const std::string_view> words, std::size_t& i, const CommandOption& option) {
  // optionOf has matched, so a longer word has the '=' form and the + 1 skips that sign.
  // "--format=" gives an empty value without trying the next word.
  if (words[i].size() > option.name.size()) return words[i].substr(option.name.size() + 1);
  if (i + 1 < words.size() && !looksLikeOption(words[i + 1])) return words[++i];
  return {};
}

// Reads the value of the option at words[i] into word; returns the
// refusal, or empty.
std::string takeValue(std::span<const std::string_view> words, std::size_t& i, const CommandOption& option,
                      const CommandSyntax& syntax, CommandWord& word) {
  word.text = valueAt(words, i, option);
  if (word.text.empty())
    return refusal(syntax, std::string(option.name) + " needs " + std::string(option.value) + choicesNote(option));
  if (option.choices.empty()) return {};
  // With four choices, a value that matches none gives 4, the size, which the next line turns
  // away.
  word.choice = static_cast<std::size_t>(std::find(option.choices.begin(), option.choices.end(), word.text) -
                                         option.choices.begin());
  if (word.choice < option.choices.size()) return {};
  return refusal(syntax, "unknown " + std::string(option.name.substr(2)) + ": " + std::string(word.text) +
                             choicesNote(option));
}

bool isUnknownOption(std::string_view word, const CommandSyntax& syntax) {
  return word.starts_with("-") && !(syntax.dashIsWord && word == "-");
}

}  // namespace

CommandWords readCommandWords(std::span<const std::string_view> parameters, const CommandSyntax& syntax) {
  CommandWords read;
  for (std::size_t i = 0; i < parameters.size() && read.error.empty(); ++i) {
    const std::string_view given = parameters[i];
    if (given == syntax.command) continue;
    CommandWord word{.option = {}, .text = given};
    if (const CommandOption* option = optionOf(given, syntax)) {
      word = {.option = option->name, .text = {}};
      // takeValue may move i onto the value, so that the loop's own step then passes over it.
      if (!option->value.empty()) read.error = takeValue(parameters, i, *option, syntax, word);
    } else if (isUnknownOption(given, syntax)) {
      read.error = refusal(syntax, "unknown option: " + std::string(given));
    }
    if (read.error.empty()) read.words.push_back(word);
  }
  return read;
}
