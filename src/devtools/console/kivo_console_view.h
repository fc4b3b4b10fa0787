// The console's window: the log above an input line, with completion, history and the quick-access menu.
#pragma once

#include "engine/object/object.h"

namespace kivo {

class AutoCompleteLayoutView;
class InputField;
class KivoConsole;
class QuickAccessMenuView;
class ScrollView;
class Statement;
class Text;
struct Token;

class KivoConsoleView final : public Component {
 public:
  static void Describe(Class<KivoConsoleView>& c);

  void Initialize(KivoConsole& console);
  bool IsActive() const { return Owner().IsActive(); }
  void Show();
  void Hide();

  // The window's buttons.
  void Submit();
  void ClearText();
  void ShowHistory();
  void OpenQuickAccess();

  void OnUpdate() override;

 private:
  void ShowLog(const std::string& log);
  void HandleKeys();
  void Complete();
  void Choose(const std::string& candidate);
  void SetInput(const std::string& line);
  std::vector<std::string> CandidatesFor(const Statement& statement, const Token& token) const;
  const Token* TokenAtCaret(const Statement& statement) const;
  float WorldXOf(size_t byteOffset) const;

  Ref<Object> rootRect_;  // the log and the input, which make way for the menu
  Ref<InputField> inputField_;
  Ref<Text> content_;
  Ref<ScrollView> logScroll_;
  Ref<AutoCompleteLayoutView> autoCompleteLayout_;
  Ref<QuickAccessMenuView> quickAccessMenuView_;

  Ref<KivoConsole> console_;
  std::string lastInput_;
  int lastCaretPosition_ = -1;
  bool listingHistory_ = false;
  bool logChanged_ = false;
};

}  // namespace kivo
