/*
 * Defines the widget binders as three templates and registers each instantiation under the class
 * name that data uses. A refresh reads the bound values, converts them and writes them into the
 * widget fetched from the binder's own object. What a value of the wrong kind does depends on the
 * apply function: some reset the widget, others leave it alone.
 */
#include "ui/binding/widget_binders.h"

#include "core/string_utils.h"
#include "engine/draw/image.h"
#include "engine/object/class_registry.h"
#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "ui/preview/object_preview.h"

namespace kivo {
namespace {

template <class T>
T Or(const Value& value, T fallback) {
  // The kind must match exactly; nothing is converted.
  return value.Is<T>() ? value.As<T>() : fallback;
}

void ShowFraction(Image& image, double fraction) { image.SetFillAmount(static_cast<float>(fraction)); }
void ShowFraction(Slider& slider, double fraction) { slider.SetValue(static_cast<float>(fraction)); }

template <class Widget>
struct TextBinder final : UIBinderBase {
  static void Describe(Class<TextBinder>& c) {
    c.template Base<UIBinderBase>();
    // The whole vector is one field here, so the data decides how many values the format can use.
    c.Field("bindProperties", &TextBinder::bindings_);
    c.Field("format", &TextBinder::format);
  }

  void Refresh() override {
    values.resize(bindings_.size());
    for (size_t i = 0; i < values.size(); ++i) values[i] = Read(i);
    Owner().template Get<Widget>().SetText(FormatBoundText(format, values));
  }

  std::string format = "{0}";
  std::vector<Value> values;
};

// A maximum of 0 counts as 1.
template <class Widget>
struct RatioBinder final : UIBinderBase {
  static void Describe(Class<RatioBinder>& c) {
    c.template Base<UIBinderBase>();
    Bind<0>(c, "currentBindingProperty");
    Bind<1>(c, "maxBindingProperty");
  }

  void Refresh() override {
    const double max = ReadNumber(1);
    // 30 of 60 shows 0.5. Replacing a zero maximum avoids a division by zero, so 0 of 0 shows 0.
    ShowFraction(Owner().template Get<Widget>(), ReadNumber(0) / (max == 0 ? 1 : max));
  }
};

// Field is a reference parameter, which needs a named object with static storage; a string literal
// cannot be passed, hence the constants below.
template <class Widget, const std::string_view& Field, void (*Apply)(Widget&, const Value&)>
struct SimpleBinder final : UIBinderBase {
  static void Describe(Class<SimpleBinder>& c) {
    c.template Base<UIBinderBase>();
    Bind(c, Field);
  }

  void Refresh() override { Apply(Owner().template Get<Widget>(), Read()); }
};

constexpr std::string_view kSprite = "spriteBindingProperty", kNormalized = "normalizedBindingProperty",
                           kPlain = "bindingProperty", kObjectId = "objectIdBindingProperty";

void ApplySprite(Image& image, const Value& value) { image.SetSprite(Or(value, Sprite())); }
void ApplyColor(Visual& visual, const Value& value) { visual.SetColor(Or(value, Color())); }
void ApplySlider(Slider& slider, const Value& value) { ShowFraction(slider, value.IsNumber() ? value.ToNumber() : 0); }

void ApplyFill(Image& image, const Value& value) {
  // A whole number leaves the fill unchanged, unlike ApplySlider, which accepts any number and
  // shows 0 for the rest.
  if (value.Is<float>() || value.Is<double>()) ShowFraction(image, value.ToNumber());
}

void ApplyPreview(ObjectPreview& preview, const Value& value) {
  if (value.Is<std::string>()) preview.SetObjectID(value.As<std::string>());
}

}  // namespace

std::string FormatBoundText(std::string_view format, const std::vector<Value>& values) {
  std::string text;
  // Each pass consumes the format up to and including one placeholder, so braces inside an
  // inserted text are not expanded. "{0}/{1}" with 3 and 10 gives "3/10".
  for (size_t open; (open = format.find('{')) != std::string_view::npos;) {
    const size_t close = format.find('}', open);
    const std::optional<int64_t> slot =
        close == std::string_view::npos ? std::nullopt : ParseInteger(format.substr(open + 1, close - open - 1));
    // Without a number between the braces only the opening brace is passed over and the search
    // goes on behind it: "{a} {0}" with 5 gives "{a} 5".
    text += format.substr(0, slot ? open : open + 1);
    if (slot) text += At(values, *slot, "The list of bound properties").ToText();
    format.remove_prefix((slot ? close : open) + 1);
  }
  // Runs after the values are in, so a backslash and an n within a value become a line break too.
  return ReplaceAll(text.append(format), "\\n", "\n");
}

void RegisterWidgetBinders(ClassRegistry& classes) {
  classes.AddAs<TextBinder<Text>>("UITextBinder");
  classes.AddAs<TextBinder<InputField>>("UIInputFieldBinder");
  classes.AddAs<RatioBinder<Image>>("UIImageFillBinder");
  classes.AddAs<RatioBinder<Slider>>("UISliderBinder");
  classes.AddAs<SimpleBinder<Image, kNormalized, ApplyFill>>("UIImageNormalizedFillBinder");
  classes.AddAs<SimpleBinder<Slider, kPlain, ApplySlider>>("UINormalizedSliderBinder");
  classes.AddAs<SimpleBinder<Image, kSprite, ApplySprite>>("UIImageSpriteBinder");
  // Both colour binders are the same class and take their colour from the field
  // "spriteBindingProperty".
  classes.AddAs<SimpleBinder<Visual, kSprite, ApplyColor>>("UIImageColorBinder");
  classes.AddAs<SimpleBinder<Visual, kSprite, ApplyColor>>("UITextColorBinder");
  classes.AddAs<SimpleBinder<ObjectPreview, kObjectId, ApplyPreview>>("UIObjectPreviewBinder");
}

}  // namespace kivo
