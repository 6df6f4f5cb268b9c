#pragma once
// The words of one of ozek's one-shot commands ("ozek --list 2027
// --format csv"): its options, each declared once with the command, their
// values, and the command's own words (a year, a date, a name), in the
// order given.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An option a command takes: a switch ("--israel"), or one with a value
// ("--place NAME" or "--place=NAME").
struct CommandOption {
  std::string_view name;  // "--format"
  // What its value is, for the refusal of a missing one ("a format",
  // "the name of a place"); empty for a switch.
  std::string_view value = {};
  // The only values it takes, when it takes only some; the refusal of
  // another is "unknown format: xml (text or json)", named after the option.
  std::span<const std::string_view> choices = {};
};

struct CommandSyntax {
  std::string_view command;                // "--list": passed over wherever it stands, and begins each refusal
  std::span<const CommandOption> options;  // all the command takes
  bool dashIsWord = false;                 // a lone "-" is one of the command's own words, not an unknown option
};

// One word of the command's, or one option with its value.
struct CommandWord {
  std::string_view option;  // the option's name; empty for a word of the command's own
  std::string_view text;    // the option's value, or the word; empty for a switch
  std::size_t choice = 0;   // for an option with choices: the place of its value among them
};

struct CommandWords {
  std::vector<CommandWord> words;  // in the order given, up to the first refusal
  // The first refusal, one line without the program's name ("--list:
  // --format needs a format (text, csv, ics or json)", "--day: unknown
  // option: --omer"); empty when there is none.
  std::string error;
};

// Returns: the parameters (the program's, without its name) read as the
// command takes them. A value is the rest of "--name=value" or the next
// word, but never a word written as an option ("--x", "-x"); a repeated
// option is given each time. A word that begins with "-" and is no option
// of the command is refused, but for a lone "-" where dashIsWord.
CommandWords readCommandWords(std::span<const std::string_view> parameters, const CommandSyntax& syntax);
