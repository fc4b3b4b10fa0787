#include "devtools/console/kivo_console_view.h"

#include "core/singleton.h"
#include "devtools/console/auto_complete_layout_view.h"
#include "devtools/console/kivo_console.h"
#include "devtools/console/quick_access_menu_view.h"
#include "devtools/console/statement.h"
#include "engine/input/input.h"
#include "engine/object/references.h"
#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"

namespace kivo {

void KivoConsoleView::Describe(Class<KivoConsoleView>& c) {
  c.Field("rootRect", &KivoConsoleView::rootRect_);
  c.Field("inputField", &KivoConsoleView::inputField_);
  c.Field("content", &KivoConsoleView::content_);
  c.Field("logScroll", &KivoConsoleView::logScroll_);
  c.Field("autoCompleteLayout", &KivoConsoleView::autoCompleteLayout_);
  c.Field("quickAccessMenuView", &KivoConsoleView::quickAccessMenuView_);
  c.Action("Submit", &KivoConsoleView::Submit);
  c.Action("ClearText", &KivoConsoleView::ClearText);
  c.Action("Close", &KivoConsoleView::Hide);
  c.Action("ShowHistory", &KivoConsoleView::ShowHistory);
  c.Action("OpenQuickAccess", &KivoConsoleView::OpenQuickAccess);
}

void KivoConsoleView::Initialize(KivoConsole& console) {
  console_ = console;
  quickAccessMenuView_->Initialize(console);
  quickAccessMenuView_->OnClosed.Connect(*this, [this] {
    rootRect_->SetActive(true);
    inputField_->Focus();
  });
  autoCompleteLayout_->OnElementSelected.Connect(this, &KivoConsoleView::Choose);
  inputField_->submitted.Connect(*this, [this](const std::string&) { Submit(); });
}

void KivoConsoleView::Show() {
  KivoConsoleLogger& logger = KivoConsole::Logger();
  logger.OnLogChanged.Connect(this, &KivoConsoleView::ShowLog);
  Owner().SetActive(true);
  inputField_->Focus();
  ShowLog(logger.Content());
}

void KivoConsoleView::Hide() {
  KivoConsole::Logger().OnLogChanged.Disconnect(*this);
  Singleton<KeyboardFocus>().Select(nullptr);
  Owner().SetActive(false);
}

void KivoConsoleView::Submit() {
  console_->Execute(inputField_->GetText());
  ClearText();
}

void KivoConsoleView::ClearText() { SetInput(""); }

void KivoConsoleView::ShowHistory() {
  inputField_->Focus();
  if (autoCompleteLayout_->IsShown()) return autoCompleteLayout_->ClearElements();
  listingHistory_ = !console_->GetHistory().empty();
  if (listingHistory_) autoCompleteLayout_->SetElements(console_->GetHistory(), WorldXOf(0));
}

void KivoConsoleView::OpenQuickAccess() {
  rootRect_->SetActive(false);
  quickAccessMenuView_->Show();
}

void KivoConsoleView::OnUpdate() {
  // Scrolling settles the layout of the whole log, so it is done once however many lines came.
  if (std::exchange(logChanged_, false)) logScroll_->SetVerticalNormalizedPosition(0);
  if (inputField_->GetText() != lastInput_ || inputField_->CaretPosition() != lastCaretPosition_) {
    lastInput_ = inputField_->GetText();
    lastCaretPosition_ = inputField_->CaretPosition();
    Complete();
  }
  HandleKeys();
}

void KivoConsoleView::ShowLog(const std::string& log) {
  content_->SetText(log);
  logChanged_ = true;
}

void KivoConsoleView::HandleKeys() {
  const Input& input = Singleton<Input>();
  AutoCompleteLayoutView& list = *autoCompleteLayout_;
  if (inputField_->IsFocused()) {
    if (input.WentDown(Key::UpArrow) && inputField_->GetText().empty() && !list.IsShown()) ShowHistory();
    if (input.WentUp(Key::UpArrow) && list.IsShown()) list.FocusFirst();
  } else if (list.IsFocused() && (input.WentDown(Key::Escape) || input.WentDown(Key::Backspace))) {
    inputField_->Focus();
  }
}

void KivoConsoleView::Complete() {
  listingHistory_ = false;
  const Statement statement(inputField_->GetText(), true);
  const Token* const token = TokenAtCaret(statement);
  if (!token) return autoCompleteLayout_->ClearElements();

  std::vector<std::string> candidates = CandidatesFor(statement, *token);
  if (candidates.empty() || candidates == std::vector{token->Text()}) return autoCompleteLayout_->ClearElements();
  autoCompleteLayout_->SetElements(std::move(candidates), WorldXOf(statement.ByteOffsetOf(token->startIndex)));
}

void KivoConsoleView::Choose(const std::string& candidate) {
  Statement statement(inputField_->GetText(), true);
  const Token* const token = listingHistory_ ? nullptr : TokenAtCaret(statement);
  if (token) statement.ReplaceToken(token->tokenIndex, candidate);
  SetInput(token ? statement.Text() : candidate);
}

void KivoConsoleView::SetInput(const std::string& line) {
  autoCompleteLayout_->ClearElements();
  inputField_->SetText(line);
  inputField_->MoveToEnd();
  // The line just run may have closed the window.
  if (IsActive()) inputField_->Focus();
}

std::vector<std::string> KivoConsoleView::CandidatesFor(const Statement& statement, const Token& token) const {
  if (token.tokenIndex == 0) return console_->GetCommands(token.Text());
  return console_->GetParameterAutoComplete(statement.Instruction(), token.tokenIndex - 1, token.Text());
}

const Token* KivoConsoleView::TokenAtCaret(const Statement& statement) const {
  return statement.GetTokenAt(statement.CharIndexOf(inputField_->CaretPosition()) - 1);
}

float KivoConsoleView::WorldXOf(size_t byteOffset) const {
  return inputField_->Label().Owner().ToWorld(inputField_->PointOf(static_cast<int>(byteOffset))).x;
}

}  // namespace kivo
