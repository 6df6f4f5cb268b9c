#include "textui/documentation.h"

#include <string>
#include <utility>

#include "platform/bounded_lines.h"
#include "platform/file_search.h"
#include "platform/orderly_stop.h"

std::vector<DocLine> documentationLines{DocLine{TerminatingLine}};

namespace {

// The kept text of the manual's lines, one after another; documentationLines
// point into it.
std::string documentationText;

// The kept lines: their text back to back, and where each ends in it.
struct ManualText {
  std::string text;
  std::vector<std::size_t> ends;
};

// The manual's lines, each cut to what the viewer shows, one more than
// the limit at most; false when the file cannot be opened (a FIFO or a
// device of that name included) or read.
bool readManualLines(const std::string& name, ManualText& manualText) {
  BoundedLineReader manual;
  if (openBoundedLines(manual, name) != 0) return false;
  std::string line;
  while (manualText.ends.size() <= DocLineLimit && readBoundedLine(manual, line, DocLineWidth)) {
    manualText.text += line;
    manualText.ends.push_back(manualText.text.size());
  }
  return manual.error == 0;
}

}  // namespace

void loadDocumentation() {
  const std::string name = findDataFile(DocFileName, searchPath, SearchScope::InstallFoldersBeforePath);
  ManualText manual;
  if (name.empty() || !readManualLines(name, manual)) stopProgram("Can't find OZEK.TXT");
  if (manual.ends.size() > DocLineLimit)
    stopProgram("Can't use OZEK.TXT: more than " + std::to_string(DocLineLimit) + " lines.");
  documentationText = std::move(manual.text);
  std::vector<DocLine> lines;
  lines.reserve(manual.ends.size() + 1);
  std::size_t start = 0;
  for (std::size_t end : manual.ends) {
    lines.push_back(DocLine{std::string_view(documentationText).substr(start, end - start)});
    start = end;
  }
  lines.push_back(DocLine{TerminatingLine});
  documentationLines = std::move(lines);
}

std::size_t documentationLineCount() { return documentationLines.size() - 1; }
