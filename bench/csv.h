#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/os/path.h"

namespace wendomarix::bench {

/// One row of a CSV file. Asking for a column that the file lacks throws `std::runtime_error`.
struct CsvRow {
  std::map<std::string, std::string> cells;  ///< By column name.

  const std::string& Cell(const std::string& column) const;
  double Number(const std::string& column) const;
};

/// The rows below the header. Throws `std::runtime_error` when the file cannot be read.
std::vector<CsvRow> ReadCsv(const Path& path);

}  // namespace wendomarix::bench
