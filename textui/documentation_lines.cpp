#include "textui/documentation.h"

#include <string>
#include <utility>

#include "platform/bounded_lines.h"
#include "platform/file_search.h"
#include "platform/orderly_stop.h"

namespace {

// The manual's lines, each cut to what the viewer shows, one more than
// the limit at most; false when the file cannot be opened (a FIFO or a
// device of that name included) or read.
bool readManualLines(const std::string& name, KeptLines& manualText) {
  BoundedLineReader manual;
  if (openBoundedLines(manual, name) != 0) return false;
  return readKeptLines(manual, manualText, DocLineWidth, DocLineLimit);
}

}  // namespace

Manual loadDocumentation() {
  const std::string name = findDataFile(DocFileName, searchPath, SearchScope::InstallFoldersBeforePath);
  KeptLines manual;
  if (name.empty() || !readManualLines(name, manual)) stopProgram("Can't find OZEK.TXT");
  if (manual.ends.size() > DocLineLimit)
    stopProgram("Can't use OZEK.TXT: more than " + std::to_string(DocLineLimit) + " lines.");
  Manual loaded;
  loaded.text = std::make_unique<const std::string>(std::move(manual.text));
  loaded.lines.clear();
  loaded.lines.reserve(manual.ends.size() + 1);
  std::size_t start = 0;
  for (std::size_t end : manual.ends) {
    loaded.lines.push_back(DocLine{std::string_view(*loaded.text).substr(start, end - start)});
    start = end;
  }
  loaded.lines.push_back(DocLine{TerminatingLine});
  return loaded;
}
