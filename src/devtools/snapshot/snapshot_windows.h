// The snapshot tool's two windows: one asks where to send a bundle, the other offers to take one after an error.
#pragma once

#include <functional>

#include "engine/object/object.h"

namespace kivo {

class Text;
class UIListController;

using WriterChosen = std::function<void(const std::string& writerName)>;

class SnapshotWriterButton final : public Component {
 public:
  static void Describe(Class<SnapshotWriterButton>& c);

  void Set(std::string writerName, WriterChosen clicked);
  void Clicked() { clicked_(writerName_); }

 private:
  Ref<Text> label_;
  std::string writerName_;
  WriterChosen clicked_;
};

class ChooseSnapshotWriterWindow final : public Component {
 public:
  static void Describe(Class<ChooseSnapshotWriterWindow>& c);

  void Show(const std::vector<std::string>& writerNames, const WriterChosen& selectedWriter);
  void Hide() { Owner().SetActive(false); }

 private:
  Ref<UIListController> buttons_;
};

class SnapshotErrorOccuredWindow final : public Component {
 public:
  static void Describe(Class<SnapshotErrorOccuredWindow>& c);

  void Show() { Owner().SetActive(true); }
  void Hide() { Owner().SetActive(false); }
  void Take();
};

}  // namespace kivo
