#include "textui/documentation.h"

#include <string>
#include <utility>

#include "platform/bounded_lines.h"
#include "platform/file_search.h"
#include "platform/orderly_stop.h"

std::vector<DocLine> documentationLines{DocLine{std::string(TerminatingLine)}};

namespace {

// The manual's lines, each cut to what the viewer shows, one more than
// the limit at most; false when the file cannot be opened (a FIFO or a
// device of that name included) or read.
bool readManualLines(const std::string& name, std::vector<DocLine>& lines) {
  BoundedLineReader manual;
  if (openBoundedLines(manual, name) != 0) return false;
  std::string line;
  while (lines.size() <= DocLineLimit && readBoundedLine(manual, line, DocLineWidth))
    lines.push_back(DocLine{line});
  return manual.error == 0;
}

}  // namespace

void loadDocumentation() {
  const std::string name = findDataFile(DocFileName, searchPath, SearchScope::InstallFoldersBeforePath);
  std::vector<DocLine> lines;
  if (name.empty() || !readManualLines(name, lines)) stopProgram("Can't find OZEK.TXT");
  if (lines.size() > DocLineLimit)
    stopProgram("Can't use OZEK.TXT: more than " + std::to_string(DocLineLimit) + " lines.");
  lines.push_back(DocLine{std::string(TerminatingLine)});
  documentationLines = std::move(lines);
}

std::size_t documentationLineCount() { return documentationLines.size() - 1; }
