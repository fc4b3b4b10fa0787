// As much of SQLite as the save store needs. Every fault throws, naming the file and the cause.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/file_descriptor.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kivo {

// Keeps SQLite's result code, which says whether the disk is full, the file read-only or damaged.
class SqliteError final : public Error {
 public:
  SqliteError(const std::string& message, int code, int extendedCode = 0, std::string reason = {})
      : Error(message),
        code_(code),
        extendedCode_(extendedCode ? extendedCode : code),
        reason_(reason.empty() ? message : std::move(reason)) {}
  int Code() const { return code_; }                  // the primary code, without its extended part
  int ExtendedCode() const { return extendedCode_; }  // with it, such as SQLITE_READONLY_DBMOVED
  // The cause without the file's name, such as "Permission denied", for a message that names the file itself.
  const std::string& Reason() const { return reason_; }

 private:
  int code_;
  int extendedCode_;
  std::string reason_;
};

class SqliteDatabase {
 public:
  using Row = std::vector<std::string>;  // NULL reads as an empty text

  // Creates the file when there is none. Throws when it, or its journal, is not a regular file. Any path that the
  // system allows works, also one longer than SQLite's own limit of 512 bytes, where /proc is mounted.
  explicit SqliteDatabase(std::filesystem::path path);
  // A file's bytes as a database in memory, that takes no write; `path` names it in messages. It reads them where they
  // lie, with no copy, and holds them for as long as it lives: a save file may be large.
  static SqliteDatabase InMemory(std::filesystem::path path, std::shared_ptr<const std::string> bytes);
  SqliteDatabase(SqliteDatabase&& other) noexcept = default;
  SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
  ~SqliteDatabase();

  // A statement compiled once and run as often as asked, so that writing many rows does not compile it for each.
  // It must not outlive its database, nor see it moved.
  class Statement {
   public:
    // Runs it with `parameters` bound to its question marks, and makes it ready for the next run.
    std::vector<Row> Run(std::initializer_list<std::string_view> parameters = {});

   private:
    friend class SqliteDatabase;
    Statement(const SqliteDatabase& database, sqlite3_stmt* statement);

    const SqliteDatabase* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  Statement Prepare(const char* sql);

  // Runs one statement, with `parameters` bound to its question marks.
  std::vector<Row> Execute(const char* sql, std::initializer_list<std::string_view> parameters = {});

  // Everything that `changes` executes reaches the file, or none of it.
  void Transaction(const std::function<void()>& changes);

  // Whether SQLite takes no write to it. It tells so of an open file only once it has read the file's header, which
  // may say that this version of SQLite must only read it.
  bool ReadOnly() const;

  const std::filesystem::path& File() const { return path_; }

 private:
  SqliteDatabase();
  [[noreturn]] void Fail() const;

  std::filesystem::path path_;
  FileDescriptor folder_;                     // for a long path, which SQLite then opens through it
  std::shared_ptr<const std::string> image_;  // the bytes of a database in memory, which outlive its connection
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace kivo
