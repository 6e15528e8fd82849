/*
 * Reads a CSV file into rows keyed by the names in its header. The header and the rows go through
 * the same splitter one line at a time, so a quoted cell cannot run over a line break.
 */
#include "bench/csv.h"

#include <fstream>

#include "bench/arguments.h"

namespace wendomarix::bench {
namespace {

std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  char previous = '\0';
  for (const char c : line) {
    if (c == '"') {
      // A quote that opens right after one that closed is an escaped quote: `"a""b"` closes after
      // the a, reopens at once, adds one quote and gives `a"b`.
      if (!quoted && previous == '"') cells.back() += c;
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else if (c != '\r') {
      cells.back() += c;
    }
    previous = c;
  }
  return cells;
}

}  // namespace

const std::string& CsvRow::Cell(const std::string& column) const {
  const auto cell = cells.find(column);
  if (cell == cells.end()) throw std::runtime_error("no column \"" + column + "\"");
  return cell->second;
}

double CsvRow::Number(const std::string& column) const { return ToNumber(Cell(column)); }

std::vector<CsvRow> ReadCsv(const Path& path) {
  std::ifstream file(path);
  std::string line;
  if (!std::getline(file, line)) throw std::runtime_error("cannot read " + path.string());
  const std::vector<std::string> columns = SplitCells(line);
  std::vector<CsvRow> rows;
  while (std::getline(file, line)) {
    if (line.empty() || line == "\r") continue;
    std::vector<std::string> cells = SplitCells(line);
    // A short row gets empty cells for its missing columns and a long one loses its surplus, so
    // the loop below stays in range.
    cells.resize(columns.size());
    CsvRow& row = rows.emplace_back();
    for (std::size_t i = 0; i < columns.size(); ++i) row.cells[columns[i]] = cells[i];
  }
  return rows;
}

}  // namespace wendomarix::bench
