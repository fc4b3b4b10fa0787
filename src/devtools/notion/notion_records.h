// The answers of the Notion API as records. Fields are spelled as the API spells them.
//
// The T of Database, Page and DatabaseQueryResponse is the caller's own described record, with one field for each
// column it wants, named like the column.
#pragma once

#include "core/class.h"

namespace kivo::NotionRecords {

struct Text {
  struct TextContent {
    std::string content;
    std::string link;
    const std::string& ToString() const { return content.empty() ? link : content; }
    static TextContent FromJson(const Json& json);
  };
  struct Annotations {
    bool bold = false, italic = false, strikethrough = false, underline = false, code = false;
    std::string color;
    static void Describe(Class<Annotations>& c);
  };

  std::string type;
  std::optional<TextContent> text;
  Annotations annotations;
  std::string plain_text;
  std::string href;
  static void Describe(Class<Text>& c);
};

struct IDObject {
  std::string id;
  std::string created_time;
  std::string last_edited_time;
  static void Describe(Class<IDObject>& c);
};

struct Date {
  std::string start;
  std::string end;
  static void Describe(Class<Date>& c);
};

struct OptionEntry {
  std::string id;
  std::string name;
  std::string color;
  static void Describe(Class<OptionEntry>& c);
};

struct Options {
  std::vector<OptionEntry> options;
  static void Describe(Class<Options>& c);
};

struct Person {
  std::string email;
  static void Describe(Class<Person>& c);
};

struct Property {
  std::string type;
  std::string id;
  static void Describe(Class<Property>& c);
};

struct UserObject : Property {
  std::string name;
  std::string avatar_url;
  Person person;
  static void Describe(Class<UserObject>& c);
};

struct DatabaseUsers {
  std::vector<UserObject> results;
  static void Describe(Class<DatabaseUsers>& c);
};

// The columns of a database's schema.

struct SelectPropertyDefinition : Property {
  Options select;
  static void Describe(Class<SelectPropertyDefinition>& c);
};

struct MultiSelectPropertyDefinition : Property {
  Options multi_select;
  static void Describe(Class<MultiSelectPropertyDefinition>& c);
};

struct TextPropertyDefinition : Property {
  std::vector<Text> text;
  std::optional<std::string> Value() const;
  static void Describe(Class<TextPropertyDefinition>& c);
};

// The cells of a row.

struct SelectProperty : Property {
  OptionEntry select;
  const OptionEntry& Value() const { return select; }
  static void Describe(Class<SelectProperty>& c);
};

struct MultiSelectProperty : Property {
  std::vector<OptionEntry> multi_select;
  const std::vector<OptionEntry>& Value() const { return multi_select; }
  static void Describe(Class<MultiSelectProperty>& c);
};

struct TitleProperty : Property {
  std::vector<Text> title;
  std::optional<std::string> Value() const;
  static void Describe(Class<TitleProperty>& c);
};

struct TextProperty : Property {
  std::vector<Text> rich_text;
  std::optional<std::string> Value() const;
  static void Describe(Class<TextProperty>& c);
};

struct FormulaString {
  std::string type;
  std::string string;
  static void Describe(Class<FormulaString>& c);
};

struct FormulaStringProperty : Property {
  FormulaString formula;
  const std::string& Value() const { return formula.string; }
  static void Describe(Class<FormulaStringProperty>& c);
};

struct NumberProperty : Property {
  float number = 0;
  float Value() const { return number; }
  std::string ToString() const { return kivo::Value(number).ToText(); }
  static void Describe(Class<NumberProperty>& c);
};

struct CheckboxProperty : Property {
  bool checkbox = false;
  bool Value() const { return checkbox; }
  std::string ToString() const { return kivo::Value(checkbox).ToText(); }
  static void Describe(Class<CheckboxProperty>& c);
};

struct DateProperty : Property {
  Date date;
  static void Describe(Class<DateProperty>& c);
};

struct PeopleProperty : Property {
  std::vector<UserObject> people;
  const std::vector<UserObject>& Value() const { return people; }
  static void Describe(Class<PeopleProperty>& c);
};

template <class T>
struct Page : IDObject {
  T properties;
  static void Describe(Class<Page>& c) {
    c.template Base<IDObject>();
    c.Field("properties", &Page::properties);
  }
};

template <class T>
struct Database : Page<T> {
  std::vector<Text> title;
  static void Describe(Class<Database>& c) {
    c.template Base<Page<T>>();
    c.Field("title", &Database::title);
  }
};

template <class T>
struct DatabaseQueryResponse {
  std::vector<Page<T>> results;
  static void Describe(Class<DatabaseQueryResponse>& c) { c.Field("results", &DatabaseQueryResponse::results); }
};

}  // namespace kivo::NotionRecords
