// The notice that the farm cannot be saved. It shows while saves fail, above the board and every popup, and goes at
// the first save that succeeds.
#pragma once

#include <functional>
#include <string_view>

#include "ui/binding/view_model.h"

namespace kivo {

class Text;

class SaveNoticeViewModel final : public ViewModelBase {
 public:
  static void Describe(Class<SaveNoticeViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;

 private:
  bool IsShown() const;
  std::string Message() const;  // the sentence, with a path shortened only where its lines would not fit
  bool Fits(const std::string& message) const;

  std::string sentence_ = "{0}";  // {0} stands for why, in the player's words
  Ref<Text> message_;             // the label that shows it
  int mostLines_ = 2;             // as many as fit above a reward's title on a phone's screen
};

// Puts the notice's banner in the first of its places where it lies over no title or close button of the popups in
// front of the backdrop, where their texts are drawn included. Where every place meets one, it takes the one that
// covers least of the titles, and then of the close buttons, which stay within reach since the notice takes no
// touches. Those under the backdrop are out of reach.
class SaveNoticePlace final : public Component {
 public:
  struct Place {
    static void Describe(Class<Place>& c);

    bool atBottom = false;  // else at the top, from which it grows downwards
    float gap = 0;          // from the edge of the screen
  };

  static void Describe(Class<SaveNoticePlace>& c);

  void OnLateUpdate() override;

 private:
  Ref<Object> banner_;  // laid out by itself in height, and centred across
  std::vector<Place> places_;
  std::optional<size_t> placed_;
};

using PathFits = std::function<bool(const std::string&)>;

// `path` as it is where it `fits`, or else with the folder `home` written as ~ where it starts there, then with as few
// of the folders above the file's own left out as make it fit, from the middle first: it keeps where it starts as long
// as it can, and always the file's folder and name. Where even the shortest does not fit, the folder's name loses
// letters from its middle, keeping its start and end, in whole words where it has them.
std::string ShortenedPath(const std::string& path, std::string_view home, const PathFits& fits);

}  // namespace kivo
