#include "frame/script/kivo_script.h"

#include <optional>

#include "core/scope_exit.h"
#include "core/singleton.h"
#include "core/string_utils.h"
#include "frame/script/kivo_script_property.h"

namespace kivo::KivoScript {
namespace {

// Calls nest as deep as JSON may, and no deeper: each level of either costs a level of the stack.
constexpr size_t kMaxDepth = Json::kMaxDepth;
constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kBlanks = " \t\r\n";
constexpr size_t kShown = 60;  // characters of a script in a message

struct Registry {
  OrderedMap<std::string, Factory> functions;
};

// What the parse in progress knows: how deep it is, and the calls nested in the arguments that are being read, which
// stand there as marks.
struct ParseState {
  size_t depth = 0;
  const std::vector<ScriptFunction>* nested = nullptr;
};

ParseState& State() {
  thread_local ParseState state;
  return state;
}

// `#Name(`, with `open` at the parenthesis and `close` at the one that matches it, or kNone.
struct Call {
  size_t start;
  size_t open;
  size_t close;
};

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(char c) { return kBlanks.find(c) != kNone; }

size_t EndOfWord(std::string_view text, size_t at) {
  while (at < text.size() && IsWordCharacter(text[at])) ++at;
  return at;
}

std::string Mark(size_t index) { return fmt::format("\"{}<{}>\"", kNestedCallMark, index); }

std::optional<size_t> IndexOfMark(std::string_view text) {
  if (!text.starts_with(kNestedCallMark)) return std::nullopt;
  text.remove_prefix(kNestedCallMark.size());
  if (!text.starts_with('<') || !text.ends_with('>')) return std::nullopt;
  const std::optional<int64_t> index = ParseInteger(text.substr(1, text.size() - 2));
  return index && *index >= 0 ? std::optional(static_cast<size_t>(*index)) : std::nullopt;
}

// The length of the quoted text, word, run of blanks or single character that `text` begins with.
size_t TokenLength(std::string_view text) {
  if (IsBlank(text.front())) return std::min(text.find_first_not_of(kBlanks), text.size());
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
    const auto followedByColon = [&] {
      const size_t next = text.find_first_not_of(kBlanks);
      return next != kNone && text[next] == ':';
    };
    const bool isName = IsWordCharacter(token.front()) && followedByColon();
    quoted.append(isName ? "\"" : "").append(token).append(isName ? "\"" : "");
  }
  return quoted;
}

ScriptFunction Create(std::string_view id, std::string_view arguments, const std::vector<ScriptFunction>& nested) {
  const Factory factory = Singleton<Registry>().functions.GetOr(id);
  if (!factory) return nullptr;
  const Json json = Json::Parse('{' + QuoteNames(arguments) + '}');
  ParseState& state = State();
  const ScopeExit restore([&state, outer = state.nested] { state.nested = outer; });
  state.nested = &nested;
  return factory(json);
}

// A text with the partner of each of its parentheses found at once, so that finding its calls is one pass over it,
// however they nest.
class Script {
 public:
  explicit Script(std::string_view text) : text_(text), closing_(text.size(), kNone) {
    std::vector<size_t> open;
    for (size_t at = 0; at < text.size(); ++at) {
      if (text[at] == '(') open.push_back(at);
      if (text[at] == ')' && !open.empty()) {
        closing_[open.back()] = at;
        open.pop_back();
      }
    }
  }

  size_t size() const { return text_.size(); }

  // The first `#Name(` in [from, to), closed or not.
  std::optional<Call> FindOpening(size_t from, size_t to) const {
    const std::string_view range = text_.substr(0, to);
    for (size_t start = range.find('#', from); start != kNone; start = range.find('#', start + 1)) {
      const size_t open = EndOfWord(range, start + 1);
      if (open > start + 1 && open < range.size() && range[open] == '(') return Call{start, open, closing_[open]};
    }
    return std::nullopt;
  }

  // The first call in [from, to) that closes. One that never closes is passed over.
  std::optional<Call> FindCall(size_t from, size_t to) const {
    std::optional<Call> call = FindOpening(from, to);
    while (call && call->close == kNone) call = FindOpening(call->start + 1, to);
    return call;
  }

  // The text of [from, to) with a mark in place of each call in it; the calls, parsed, go to `nested` in order.
  std::string Arguments(size_t from, size_t to, std::vector<ScriptFunction>& nested) const {
    std::string arguments;
    while (const std::optional<Call> call = FindCall(from, to)) {
      nested.push_back(Parse(*call));
      arguments.append(text_.substr(from, call->start - from)).append(Mark(nested.size() - 1));
      from = call->close + 1;
    }
    return arguments.append(text_.substr(from, to - from));
  }

  // Inner calls first, so that each is read once, as the argument that it stands in.
  ScriptFunction Parse(const Call& call) const {
    ParseState& state = State();
    if (state.depth == kMaxDepth) throw Error("{}: calls nest more than {} deep", Shown(call), kMaxDepth);
    ++state.depth;
    const ScopeExit leave([&state] { --state.depth; });

    std::vector<ScriptFunction> nested;
    const std::string arguments = Arguments(call.open + 1, call.close, nested);
    const std::string_view name = text_.substr(call.start + 1, call.open - call.start - 1);
    ScriptFunction function = Within(Shown(call), [&] { return Create(name, arguments, nested); });
    if (!function) throw Error("{}: there is no script function named '{}'", Shown(call), name);
    return function;
  }

  // The call's beginning, enough to find it by.
  std::string Shown(const Call& call) const {
    const size_t end = call.close == kNone ? text_.size() : call.close + 1;
    const std::string_view whole = text_.substr(call.start, end - call.start);
    return whole.size() > kShown ? fmt::format("{}...", whole.substr(0, kShown)) : std::string(whole);
  }

 private:
  std::string_view text_;
  std::vector<size_t> closing_;  // by the position of each '(', that of its ')'
};

}  // namespace

void AddFunction(std::string functionId, Factory factory) {
  auto& functions = Singleton<Registry>().functions;
  if (!functions.Contains(functionId)) functions.Set(std::move(functionId), factory);
}

ScriptFunction CreateFunction(std::string_view id, std::string_view parameters) {
  const Script script(parameters);
  std::vector<ScriptFunction> nested;
  const std::string arguments = script.Arguments(0, script.size(), nested);
  return Create(id, arguments, nested);
}

ScriptFunction ParseFunction(std::string_view text) {
  const Script script(text);
  const std::optional<Call> call = script.FindCall(0, script.size());
  if (!call) throw Error("The script '{}' holds no call of the form #Name(arguments)", text.substr(0, kShown));
  return script.Parse(*call);
}

std::vector<ScriptFunction> ParseFunctions(std::string_view text) {
  const Script script(text);
  std::vector<ScriptFunction> functions;
  for (std::optional<Call> call = script.FindCall(0, script.size()); call;
       call = script.FindCall(call->close + 1, script.size())) {
    functions.push_back(script.Parse(*call));
  }
  return functions;
}

ScriptFunction ParseNested(std::string_view text) {
  const std::optional<size_t> index = IndexOfMark(text);
  const std::vector<ScriptFunction>* nested = State().nested;
  if (index && nested && *index < nested->size()) return (*nested)[*index];
  return ParseFunction(text);
}

void CheckCallsClose(std::string_view text) {
  const Script script(text);
  for (auto call = script.FindOpening(0, script.size()); call;
       call = script.FindOpening(call->start + 1, script.size())) {
    if (call->close == kNone) throw Error("The script call '{}' is never closed", script.Shown(*call));
  }
}

}  // namespace kivo::KivoScript
