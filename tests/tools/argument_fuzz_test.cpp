/*
 * Feeds random argument lists to both converters by direct calls and checks the form of their
 * answers, not the dates in them. Parameters are built from a shared table of fragments, or from
 * raw bytes, and gathered into lists of up to four. The same list goes to runCivheb and then
 * runHebciv, and both answers pass through one set of checks. A fixed seed makes a failure
 * repeatable with the same build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tools/civheb.h"
#include "tools/hebciv.h"

namespace {

// Pieces a person (or a slip of the hand) might type into a parameter.
const std::vector<std::string> pieces = {
    "0", "1", "2", "7", "9", "12", "13", "14", "15", "29", "30", "31", "32",
    "1583", "1988", "2024", "3239", "3240", "5343", "5344", "5748", "5784", "6999", "7000",
    "7001", "32767", "32768", "-32768", "99999", "999999999999",
    "/", "-", ",", "//", "+", "+-", " ", "\t", "t", "T", "b", "B", "tb", "x", "abc", ".",
    "\xc3\xa9", "\xd7\x90", "\xff", "\x80", std::string(1, '\0'), "%s", "\a", "\n",
    "--hebrew", "--iso",
};

std::string randomParameter(std::mt19937& random) {
  std::uniform_int_distribution<int> kind(0, 19);
  // Of twenty equal chances, one gives an empty parameter, one raw bytes, two a switch, six a date
  // shape and ten a free mix.
  const int k = kind(random);
  if (k == 0) return {};
  if (k == 2) return "--hebrew";  // the switches of the other forms
  if (k == 3) return "--iso";
  if (k == 1) {  // a very long parameter
    std::uniform_int_distribution<int> length(200, 4000);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : text) c = static_cast<char>(byte(random));
    return text;
  }
  if (k < 10) {  // something like a date
    // These bounds are positions in pieces: 0 to 29 are the numbers, 30 to 32 the separators "/",
    // "-" and ",". A fragment inserted among them shifts the ranges.
    std::uniform_int_distribution<std::size_t> pick(0, 29);
    std::uniform_int_distribution<std::size_t> sep(30, 32);
    return pieces[pick(random)] + pieces[sep(random)] + pieces[pick(random)] +
           pieces[sep(random)] + pieces[pick(random)];
  }
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> count(1, 8);
  std::string text;
  for (int i = count(random); i > 0; --i) text += pieces[pick(random)];
  return text;
}

std::vector<std::string> randomArguments(std::mt19937& random) {
  std::uniform_int_distribution<int> count(0, 4);
  std::vector<std::string> args;
  for (int i = count(random); i > 0; --i) args.push_back(randomParameter(random));
  return args;
}

// Every answer is whole lines; a failure always says why, a success says
// nothing but its results.
void expectSoundAnswer(const ConverterAnswer& answer, const std::vector<std::string>& args) {
  // Parameters are bracketed and cut to 60 characters, so empty ones stay visible and long ones do
  // not flood the failure text.
  std::string shown;
  for (const std::string& a : args) {
    shown += '[';
    shown.append(a, 0, 60);
    shown += ']';
  }
  ASSERT_FALSE(answer.usage && !answer.message.empty()) << shown;
  if (!answer.lines.empty()) {
    ASSERT_EQ(answer.lines.back(), '\n') << shown;
  }
  // A failure may stop part way, so fewer lines than wholeLines are accepted; a negative
  // wholeLines counts as zero.
  ASSERT_LE(std::count(answer.lines.begin(), answer.lines.end(), '\n'), std::max(answer.wholeLines, 0))
      << shown;
  ASSERT_EQ(answer.message.find('\n'), std::string::npos) << shown;
}

TEST(ArgumentFuzz, ConvertersAnswerEveryArgumentList) {
  std::mt19937 random(20240315);
  for (int i = 0; i < 20000; ++i) {
    const std::vector<std::string> args = randomArguments(random);
    const ConverterAnswer civheb = runCivheb(args);
    expectSoundAnswer(civheb, args);
    if (!civheb.failed()) {
      // A civheb success is one date, hence one line; hebciv can answer with several years and is
      // not held to this.
      ASSERT_EQ(std::count(civheb.lines.begin(), civheb.lines.end(), '\n'), 1);
    }
    expectSoundAnswer(runHebciv(args), args);
  }
}

}  // namespace
