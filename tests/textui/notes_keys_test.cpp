// The keys of the notes editor, of its key loop and of line editing, as one
// table: what is typed, what the file holds after it, how often the bell
// rang and where the highlight ends. F10 with changes not saved asks
// whether to save them; the case gives the answer.
#include <map>

#include "textui/notes_fixture.h"
#include "support/test_names.h"

namespace {

// A row passes only if its key count fits as well: runEditor expects the queue to end empty, so an
// answer where no question comes fails, and a question without an answer runs out of keys and
// throws.
struct KeyCase {
  // Also the source of the test's name, so no two rows may share it.
  const char* what;
  std::string keys;                      // F10 is added after them
  // A line not listed must keep its bytes. An empty text is different: the line's length byte
  // becomes 0.
  std::map<int, std::string> retypedLines;  // line -> its new text on disk
  int bells;
  int highlightedLine;
  std::string answer = "";  // keys after F10, at the question
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase; without it a failure would print the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

// 70 characters, 1 + 68 + 1, the most a record holds. The different ends show up a line cut or
// shifted by one.
const std::string Seventy = "a" + std::string(68, 'b') + "c";

// Every case starts on this page; line 2 holds a note to be replaced.
const std::string StartingFile = notesFileBytes(20, {{2, "old note"}});

// An extended key rings once though it is two bytes: at the question "x", F1 and Enter ring three
// times before Y is accepted. Typing has its own rules: F1 and F10 ring there instead of acting,
// while F4 ends the line and saves. Whether F10 asks depends on the text, not on the typing, so
// "old note" typed again needs no answer. Literals such as "\x01" "b" are split because a hex
// escape takes in every hex digit that follows.
const KeyCase KeyCases[] = {
    // what                                      keys                                                  retyped lines              bells  highlight
    {"70 characters fill the line, the 71st rings", Seventy + "z" + EnterKey + F4Key,                    {{1, Seventy}},            1,     1},
    {"one character, Backspace, Enter: empty",   "x" + BackspaceKey + EnterKey + F4Key,                 {{1, ""}},                 0,     1},
    {"Backspace on an empty buffer rings",       "x" + BackspaceKey + BackspaceKey + EnterKey + F4Key,  {{1, ""}},                 1,     1},
    {"Backspace takes back the last character",  "abc" + BackspaceKey + "d" + EnterKey + F4Key,         {{1, "abd"}},              0,     1},
    {"Down ends an edit and moves on",           "abc" + DownKey + F4Key,                               {{1, "abc"}},              0,     2},
    {"Up ends an edit and wraps to line 20",     "abc" + UpKey + F4Key,                                 {{1, "abc"}},              0,     20},
    {"Up on line 1 highlights line 20",          UpKey,                                                 {},                        0,     20},
    {"Down on line 20 highlights line 1",        UpKey + DownKey,                                       {},                        0,     1},
    {"Down moves one line",                      DownKey + DownKey + DownKey,                           {},                        0,     4},
    {"retyping replaces the old text",           DownKey + "new" + EnterKey + F4Key,                    {{2, "new"}},              0,     2},
    {"an edit emptied still replaces it",        DownKey + "q" + BackspaceKey + EnterKey + F4Key,       {{2, ""}},                 0,     2},
    {"F1 empties the current line",              DownKey + F1Key + F4Key,                               {{2, ""}},                 0,     2},
    {"F1 then F10 and N changes nothing",        DownKey + F1Key,                                       {},                        0,     2,  "n"},
    {"an edit left with F10 and N is not saved", "lost" + EnterKey,                                     {},                        0,     1,  "N"},
    {"an edit left with F10 and Y is saved",     "kept" + EnterKey,                                     {{1, "kept"}},             0,     1,  "y"},
    {"other keys ring at the question",          "kept" + EnterKey,                                     {{1, "kept"}},             3,     1,  "x" + F1Key + EnterKey + "Y"},
    {"F10 after F4 leaves without a question",   "saved" + EnterKey + F4Key,                            {{1, "saved"}},            0,     1},
    {"a line typed back as it was is no change", DownKey + "old note" + EnterKey,                       {},                        0,     2},
    {"other extended keys ring in the loop",     HomeKey + PgDnKey,                                     {},                        2,     1},
    {"Enter and Backspace do nothing in the loop", EnterKey + BackspaceKey,                             {},                        0,     1},
    {"a control character starts an edit",       "\x01" "b" + EnterKey + F4Key,                         {{1, "\x01" "b"}},         0,     1},
    {"control characters ring while typing",     "a" "\x01" "\x1b" + EnterKey + F4Key,                  {{1, "a"}},                2,     1},
    {"character 127 rings while typing",         "a" "\x7f" + EnterKey + F4Key,                         {{1, "a"}},                1,     1},
    {"F1 and F10 ring while typing, Home does nothing", "a" + F1Key + F10Key + HomeKey + "b" + EnterKey + F4Key, {{1, "ab"}}, 2, 1},
    {"F4 while typing ends the line and saves",  "hello" + F4Key,                                       {{1, "hello"}},            0,     1},
    {"PC letters are typed as their bytes",      "Caf\x82 \x9c\xe0\xe1\xa4" + EnterKey + F4Key,          {{1, "Caf\x82 \x9c\xe0\xe1\xa4"}}, 0, 1},
    {"a PC letter starts an edit",               "\x81" "ber" + EnterKey + F4Key,                        {{1, "\x81" "ber"}},       0,     1},
    {"a character outside the PC set rings",     "a" + "\0\xff"s + "b" + EnterKey + F4Key,              {{1, "ab"}},               1,     1},
    {"two edits, one save",                      "one" + DownKey + DownKey + "three" + EnterKey + F4Key, {{1, "one"}, {3, "three"}}, 0,    3},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// beside the one in NotesTest.
class NotesKeys : public NotesTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(NotesKeys, LeaveTheFileTheBellAndTheHighlightAsExpected) {
  const KeyCase& given = GetParam();
  writeFileBytes(notesPath(), StartingFile);

  // F10 comes after the row's keys, so with unsaved changes the answer meets the question.
  runEditor(given.keys + F10Key + given.answer);

  // Built from the starting file, not from fresh records, since a save keeps the bytes after the
  // text: "new" over "old note" gives length 3 and the bytes "new note".
  std::string expected = StartingFile;
  for (const auto& [line, text] : given.retypedLines)
    expected.replace((static_cast<std::size_t>(line) - 1) * NoteRecordSize, NoteRecordSize,
                     retyped(recordOf(StartingFile, line), text));
  // The whole file is compared, so a change to a line not in the row's list fails too.
  EXPECT_EQ(readFileBytes(notesPath()), expected);
  EXPECT_EQ(bellCount(), given.bells);
  // The screen keeps its last state after the editor returns, and the highlight is read from that.
  EXPECT_EQ(highlightedLine(), given.highlightedLine);
}

INSTANTIATE_TEST_SUITE_P(Table, NotesKeys, testing::ValuesIn(KeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return testNameOf(info.param.what); });

}  // namespace
