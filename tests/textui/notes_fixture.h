#pragma once
// What the notes editor tests share: a scratch current directory, a clean
// console, the keys as the keyboard sends them, and notes files built
// record by record.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/file_search.h"
#include "platform/sound.h"
#include "support/console_test.h"
#include "support/scratch_dir.h"
#include "support/screen_test.h"
#include "textui/notes_editor.h"
#include "textui/notes_file.h"
#include "textui/toolkit.h"

using namespace std::string_literals;

// Extended keys: 0, then the scan code.
inline const std::string UpKey = "\0\x48"s;
inline const std::string DownKey = "\0\x50"s;
inline const std::string F1Key = "\0\x3b"s;
inline const std::string F4Key = "\0\x3e"s;
inline const std::string F10Key = "\0\x44"s;
inline const std::string HomeKey = "\0\x47"s;
inline const std::string PgDnKey = "\0\x51"s;
inline const std::string EnterKey = "\r";
inline const std::string BackspaceKey = "\b";

// Attributes as the colour display shows the schemes.
constexpr unsigned char NormalAttribute = 0x1F;     // white on blue
constexpr unsigned char HighlightAttribute = 0x1A;  // light green on blue
constexpr unsigned char InverseAttribute = 0x50;    // black on magenta

// One 71-byte record: the length byte, the text, then filler to the end.
inline std::string noteRecord(const std::string& text, char filler = '\0') {
  std::string record(1, static_cast<char>(text.size()));
  record += text;
  record.resize(NoteRecordSize, filler);
  return record;
}

// A file of count records, all empty except those given (line, text).
inline std::string notesFileBytes(int count,
                                  std::initializer_list<std::pair<int, std::string>> lines = {}) {
  std::string bytes(NoteRecordSize * static_cast<std::size_t>(count), '\0');
  for (const auto& [line, text] : lines)
    bytes.replace((static_cast<std::size_t>(line) - 1) * NoteRecordSize, NoteRecordSize,
                  noteRecord(text));
  return bytes;
}

// Record n (from 1) of a file's bytes.
inline std::string recordOf(const std::string& bytes, int line) {
  return bytes.substr((static_cast<std::size_t>(line) - 1) * NoteRecordSize, NoteRecordSize);
}

// The record after the line's text became text: the length byte and the
// characters replaced, every byte after them as it was.
inline std::string retyped(std::string record, const std::string& text) {
  record[0] = static_cast<char>(text.size());
  record.replace(1, text.size(), text);
  return record;
}

// The screen row of a note line.
inline int rowOfLine(int line) { return line + 3; }

class NotesTest : public ScreenTest {
 protected:

  // Runs the editor on the queued keys; every key must be used up.
  void runEditor(const std::string& keys) {
    queueKeys(keys);
    editNotes();
    EXPECT_EQ(queuedKeyCount(), 0u) << "the editor stopped before the last key";
  }

  // Which note line the highlight is on (0 if none).
  int highlightedLine() const {
    int found = 0;
    for (int line = 1; line <= NoteLineCount; ++line)
      if (cellAt(1, rowOfLine(line)).attribute == HighlightAttribute) found = line;
    return found;
  }

  std::string notesPath() const { return scratch.file("ozek.nts"); }
  // Where a new notes file is made: the user's folder (XDG_CONFIG_HOME is
  // the scratch folder's user-config), made for it.
  std::string newNotesPath() const { return scratch.file("user-config/ozek/ozek.nts"); }
  std::string newNotesFolder() const {
    std::filesystem::create_directories(scratch.file("user-config/ozek"));
    return scratch.file("user-config/ozek");
  }

  ScratchDir scratch;
};
