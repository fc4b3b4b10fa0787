#include "frame/script/kivo_script.h"

#include <optional>

#include "core/singleton.h"
#include "frame/script/kivo_script_property.h"

namespace kivo::KivoScript {
namespace {

struct Registry {
  OrderedMap<std::string, Factory> functions;
};

struct Call {
  std::string_view before;
  std::string_view whole;
  std::string_view name;
  std::string_view arguments;
  std::string_view after;
};

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

size_t EndOfWord(std::string_view text, size_t at) {
  while (at < text.size() && IsWordCharacter(text[at])) ++at;
  return at;
}

std::optional<size_t> FindClosingParenthesis(std::string_view text, size_t open) {
  int depth = 0;
  for (size_t at = open; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return at;
  }
  return std::nullopt;
}

std::optional<Call> FindCall(std::string_view text) {
  for (size_t start = text.find('#'); start != std::string_view::npos; start = text.find('#', start + 1)) {
    const size_t open = EndOfWord(text, start + 1);
    if (open == start + 1 || !text.substr(open).starts_with('(')) continue;
    const std::optional<size_t> close = FindClosingParenthesis(text, open);
    if (!close) continue;
    const auto between = [&](size_t from, size_t to) { return text.substr(from, to - from); };
    return Call{between(0, start), between(start, *close + 1), between(start + 1, open), between(open + 1, *close),
                text.substr(*close + 1)};
  }
  return std::nullopt;
}

// Turns each nested call into a JSON text, from which the argument that receives it parses the call in its turn.
std::string QuoteCalls(std::string_view text) {
  std::string quoted;
  while (const std::optional<Call> call = FindCall(text)) {
    quoted.append(call->before).append(Json(std::string(kNestedCallMark).append(call->whole.substr(1))).Dump());
    text = call->after;
  }
  return quoted.append(text);
}

// The length of the quoted text, word or single character that `text` begins with.
size_t TokenLength(std::string_view text) {
  if (text.front() != '"') return std::max<size_t>(EndOfWord(text, 0), 1);
  size_t at = 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return std::min(at + 1, text.size());
}

std::string QuoteNames(std::string_view text) {
  std::string quoted;
  while (!text.empty()) {
    const std::string_view token = text.substr(0, TokenLength(text));
    text.remove_prefix(token.size());
    const size_t next = text.find_first_not_of(" \t\r\n");
    const bool isName = IsWordCharacter(token.front()) && next != std::string_view::npos && text[next] == ':';
    quoted.append(isName ? "\"" : "").append(token).append(isName ? "\"" : "");
  }
  return quoted;
}

ScriptFunction Parse(const Call& call) {
  ScriptFunction function = Within(call.whole, [&] { return CreateFunction(call.name, call.arguments); });
  if (!function) throw Error("{}: there is no script function named '{}'", call.whole, call.name);
  return function;
}

}  // namespace

void AddFunction(std::string functionId, Factory factory) {
  auto& functions = Singleton<Registry>().functions;
  if (!functions.Contains(functionId)) functions.Set(std::move(functionId), factory);
}

ScriptFunction CreateFunction(std::string_view id, std::string_view parameters) {
  const Factory factory = Singleton<Registry>().functions.GetOr(id);
  return factory ? factory(Json::Parse('{' + QuoteNames(QuoteCalls(parameters)) + '}')) : nullptr;
}

ScriptFunction ParseFunction(std::string_view text) {
  const std::optional<Call> call = FindCall(text);
  if (!call) throw Error("The script '{}' holds no call of the form #Name(arguments)", text);
  return Parse(*call);
}

std::vector<ScriptFunction> ParseFunctions(std::string_view text) {
  std::vector<ScriptFunction> functions;
  while (const std::optional<Call> call = FindCall(text)) {
    functions.push_back(Parse(*call));
    text = call->after;
  }
  return functions;
}

}  // namespace kivo::KivoScript
