#include "devtools/snapshot/snapshot_windows.h"

#include "devtools/snapshot/kivo_snapshot.h"
#include "devtools/ui_list_controller.h"
#include "engine/object/references.h"
#include "engine/text/text.h"

namespace kivo {

void SnapshotWriterButton::Describe(Class<SnapshotWriterButton>& c) {
  c.Field("label", &SnapshotWriterButton::label_);
  c.Action("Clicked", &SnapshotWriterButton::Clicked);
}

void SnapshotWriterButton::Set(std::string writerName, WriterChosen clicked) {
  label_->SetText(writerName);
  writerName_ = std::move(writerName);
  clicked_ = std::move(clicked);
}

void ChooseSnapshotWriterWindow::Describe(Class<ChooseSnapshotWriterWindow>& c) {
  c.Field("buttons", &ChooseSnapshotWriterWindow::buttons_);
  c.Action("Hide", &ChooseSnapshotWriterWindow::Hide);
}

void ChooseSnapshotWriterWindow::Show(const std::vector<std::string>& writerNames, const WriterChosen& selectedWriter) {
  const WriterChosen choose = [this, selectedWriter](const std::string& name) {
    Hide();
    selectedWriter(name);
  };
  buttons_->CreateList<SnapshotWriterButton>(
      writerNames.size(), [&](int index, SnapshotWriterButton& button) { button.Set(writerNames[index], choose); });
  Owner().SetActive(true);
}

void SnapshotErrorOccuredWindow::Describe(Class<SnapshotErrorOccuredWindow>& c) {
  c.Action("Hide", &SnapshotErrorOccuredWindow::Hide);
  c.Action("Take", &SnapshotErrorOccuredWindow::Take);
}

void SnapshotErrorOccuredWindow::Take() {
  Hide();
  KivoSnapshot::Instance().Take();
}

}  // namespace kivo
