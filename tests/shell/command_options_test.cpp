// The reader of the one-shot commands' words, on a command of its own
// declared here: what it gives for each word, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "shell/command_options.h"

namespace {

constexpr std::string_view shapes[] = {"text", "json"};
constexpr CommandOption demoOptions[] = {
    {.name = "--switch"},
    {.name = "--name", .value = "a name"},
    {.name = "--format", .value = "a format", .choices = shapes},
};
constexpr CommandSyntax demo{.command = "--demo", .options = demoOptions};
constexpr CommandSyntax demoWithDash{.command = "--demo", .options = demoOptions, .dashIsWord = true};

// The words read, one to a line: a word of the command's own as it is,
// an option as "--name=value" (a choice with its place, "=json#1").
std::string shown(const CommandWords& read) {
  std::string text;
  for (const CommandWord& word : read.words) {
    text += word.option.empty() ? std::string(word.text) : std::string(word.option);
    if (!word.option.empty() && !word.text.empty()) text += "=" + std::string(word.text);
    if (word.option == "--format") text += "#" + std::to_string(word.choice);
    text += "\n";
  }
  return text;
}

struct Case {
  const CommandSyntax* syntax;
  std::vector<std::string_view> parameters;
  std::string words;  // as shown
  std::string error;
};

const Case cases[] = {
    // In the order given; a value as the next word or after "=".
    {&demo, {"--demo", "2027", "--switch", "--name", "Tel Aviv", "--format=json"},
     "2027\n--switch\n--name=Tel Aviv\n--format=json#1\n", ""},
    // The command's own flag is passed over wherever it stands, repeated too.
    {&demo, {"a", "--demo", "b", "--demo"}, "a\nb\n", ""},
    // A repeated option is given each time, for the command to take the last.
    {&demo, {"--format", "json", "--format", "text"}, "--format=json#1\n--format=text#0\n", ""},
    // A word that looks like a number or a lone dash is a value.
    {&demo, {"--name", "-5"}, "--name=-5\n", ""},
    {&demo, {"--name", "-"}, "--name=-\n", ""},
    // A missing value: at the end, before an option, or empty after "=".
    {&demo, {"x", "--name"}, "x\n", "--demo: --name needs a name"},
    {&demo, {"--name", "--switch"}, "", "--demo: --name needs a name"},
    {&demo, {"--name", "-x"}, "", "--demo: --name needs a name"},
    {&demo, {"--name="}, "", "--demo: --name needs a name"},
    {&demo, {"--format"}, "", "--demo: --format needs a format (text or json)"},
    // A value outside the choices, either way it is written; the case counts.
    {&demo, {"--format", "xml"}, "", "--demo: unknown format: xml (text or json)"},
    {&demo, {"--format=JSON"}, "", "--demo: unknown format: JSON (text or json)"},
    // What the command does not take; a switch has no "=".
    {&demo, {"a", "--other", "b"}, "a\n", "--demo: unknown option: --other"},
    {&demo, {"--switch=1"}, "", "--demo: unknown option: --switch=1"},
    {&demo, {"--formats", "json"}, "", "--demo: unknown option: --formats"},
    {&demo, {"-5"}, "", "--demo: unknown option: -5"},
    {&demo, {"-"}, "", "--demo: unknown option: -"},
    {&demoWithDash, {"-", "Paris"}, "-\nParis\n", ""},
    {&demoWithDash, {"-x"}, "", "--demo: unknown option: -x"},
};

TEST(CommandOptions, EachWordReadOrRefused) {
  for (const Case& c : cases) {
    const CommandWords read = readCommandWords(c.parameters, *c.syntax);
    std::string given;
    for (std::string_view word : c.parameters) given += " " + std::string(word);
    EXPECT_EQ(shown(read), c.words) << given;
    EXPECT_EQ(read.error, c.error) << given;
  }
}

}  // namespace
