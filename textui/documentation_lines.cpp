#include "textui/documentation.h"

#include <fstream>
#include <sstream>

#include "platform/file_search.h"
#include "platform/orderly_stop.h"

std::vector<DocLine> documentationLines{DocLine{std::string(TerminatingLine)}};

namespace {

bool readWholeFile(const std::string& name, std::string& contents) {
  std::ifstream file(name, std::ios::binary);
  if (!file) return false;
  std::ostringstream buffer;
  buffer << file.rdbuf();
  if (file.bad()) return false;
  contents = buffer.str();
  return true;
}

}  // namespace

std::vector<std::string> splitManualLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const bool lastLine = end == std::string_view::npos;
    if (lastLine) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

void loadDocumentation() {
  const std::string name = findDataFile(DocFileName, searchPath);
  std::string contents;
  if (name.empty() || !readWholeFile(name, contents)) stopProgram("Can't find OZEK.TXT");
  documentationLines.clear();
  for (const std::string& line : splitManualLines(contents))
    documentationLines.push_back(DocLine{line.substr(0, DocLineWidth)});
  documentationLines.push_back(DocLine{std::string(TerminatingLine)});
}

std::size_t documentationLineCount() { return documentationLines.size() - 1; }
