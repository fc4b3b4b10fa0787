// As much of SQLite as the save store needs. Every fault throws, naming the file and the cause.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace kivo {

class SqliteDatabase {
 public:
  using Row = std::vector<std::string>;  // NULL reads as an empty text

  explicit SqliteDatabase(std::filesystem::path path);  // creates the file when there is none

  // Runs one statement, with `parameters` bound to its question marks.
  std::vector<Row> Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

  // Everything that `changes` executes reaches the file, or none of it.
  void Transaction(const std::function<void()>& changes);

 private:
  [[noreturn]] void Fail() const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace kivo
