// The last lines entered in the console, newest first and without repeats. Every change is stored at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

class CommandHistory {
 public:
  CommandHistory();  // loads the stored lines, so that adding one never loses them

  const std::vector<std::string>& Lines() const { return lines_; }
  void Add(std::string_view line);
  void Clear();

 private:
  void Save() const;

  std::vector<std::string> lines_;
};

}  // namespace kivo
