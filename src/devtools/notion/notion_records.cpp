#include "devtools/notion/notion_records.h"

namespace kivo::NotionRecords {
namespace {

std::optional<std::string> FirstPlainText(const std::vector<Text>& texts) {
  if (texts.empty()) return std::nullopt;
  return texts.front().plain_text;
}

}  // namespace

std::optional<std::string> TextPropertyDefinition::Value() const { return FirstPlainText(text); }

std::optional<std::string> TextProperty::Value() const { return FirstPlainText(rich_text); }

std::optional<std::string> TitleProperty::Value() const {
  if (title.empty() || !title.front().text) return std::nullopt;
  return title.front().text->ToString();
}

// A link comes as its address, or as an object that holds it.
Text::TextContent Text::TextContent::FromJson(const Json& json) {
  TextContent text;
  if (const Json* content = json.Find("content")) ReadJson(*content, text.content);
  if (const Json* link = json.Find("link")) ReadJson(link->IsObject() ? link->At("url") : *link, text.link);
  return text;
}

void Text::Annotations::Describe(Class<Annotations>& c) {
  c.Field("bold", &Annotations::bold);
  c.Field("italic", &Annotations::italic);
  c.Field("strikethrough", &Annotations::strikethrough);
  c.Field("underline", &Annotations::underline);
  c.Field("code", &Annotations::code);
  c.Field("color", &Annotations::color);
}

void Text::Describe(Class<Text>& c) {
  c.Field("type", &Text::type);
  c.Field("text", &Text::text);
  c.Field("annotations", &Text::annotations);
  c.Field("plain_text", &Text::plain_text);
  c.Field("href", &Text::href);
}

void IDObject::Describe(Class<IDObject>& c) {
  c.Field("id", &IDObject::id);
  c.Field("created_time", &IDObject::created_time);
  c.Field("last_edited_time", &IDObject::last_edited_time);
}

void Date::Describe(Class<Date>& c) {
  c.Field("start", &Date::start);
  c.Field("end", &Date::end);
}

void OptionEntry::Describe(Class<OptionEntry>& c) {
  c.Field("id", &OptionEntry::id);
  c.Field("name", &OptionEntry::name);
  c.Field("color", &OptionEntry::color);
}

void Options::Describe(Class<Options>& c) { c.Field("options", &Options::options); }

void Person::Describe(Class<Person>& c) { c.Field("email", &Person::email); }

void Property::Describe(Class<Property>& c) {
  c.Field("type", &Property::type);
  c.Field("id", &Property::id);
}

void UserObject::Describe(Class<UserObject>& c) {
  c.Base<Property>();
  c.Field("name", &UserObject::name);
  c.Field("avatar_url", &UserObject::avatar_url);
  c.Field("person", &UserObject::person);
}

void DatabaseUsers::Describe(Class<DatabaseUsers>& c) { c.Field("results", &DatabaseUsers::results); }

void SelectPropertyDefinition::Describe(Class<SelectPropertyDefinition>& c) {
  c.Base<Property>();
  c.Field("select", &SelectPropertyDefinition::select);
}

void MultiSelectPropertyDefinition::Describe(Class<MultiSelectPropertyDefinition>& c) {
  c.Base<Property>();
  c.Field("multi_select", &MultiSelectPropertyDefinition::multi_select);
}

void TextPropertyDefinition::Describe(Class<TextPropertyDefinition>& c) {
  c.Base<Property>();
  c.Field("text", &TextPropertyDefinition::text);
}

void SelectProperty::Describe(Class<SelectProperty>& c) {
  c.Base<Property>();
  c.Field("select", &SelectProperty::select);
}

void MultiSelectProperty::Describe(Class<MultiSelectProperty>& c) {
  c.Base<Property>();
  c.Field("multi_select", &MultiSelectProperty::multi_select);
}

void TitleProperty::Describe(Class<TitleProperty>& c) {
  c.Base<Property>();
  c.Field("title", &TitleProperty::title);
}

void TextProperty::Describe(Class<TextProperty>& c) {
  c.Base<Property>();
  c.Field("rich_text", &TextProperty::rich_text);
}

void FormulaString::Describe(Class<FormulaString>& c) {
  c.Field("type", &FormulaString::type);
  c.Field("string", &FormulaString::string);
}

void FormulaStringProperty::Describe(Class<FormulaStringProperty>& c) {
  c.Base<Property>();
  c.Field("formula", &FormulaStringProperty::formula);
}

void NumberProperty::Describe(Class<NumberProperty>& c) {
  c.Base<Property>();
  c.Field("number", &NumberProperty::number);
}

void CheckboxProperty::Describe(Class<CheckboxProperty>& c) {
  c.Base<Property>();
  c.Field("checkbox", &CheckboxProperty::checkbox);
}

void DateProperty::Describe(Class<DateProperty>& c) {
  c.Base<Property>();
  c.Field("date", &DateProperty::date);
}

void PeopleProperty::Describe(Class<PeopleProperty>& c) {
  c.Base<Property>();
  c.Field("people", &PeopleProperty::people);
}

}  // namespace kivo::NotionRecords
