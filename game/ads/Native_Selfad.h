#pragma once
// The self-promotion ad widget: a panel drawn by the game whose texts and pictures come from
// the host. When enabled it measures its panel and button in screen pixels, asks the host
// through the ad scheduler, and on the answer shows the pictures, hides every other such
// widget and reports clicks on its button back to the host.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace cradle {

class ComponentType;
class Image;
class Text;
struct PictureResult;

class Native_Selfad final : public Script<Native_Selfad> {
 public:
  static const ComponentType& staticType();

  void onEnable() override;
  void onDestroy() override;

  // Measures the rectangles, loads the button picture and sends the request.
  void iv();
  // Repeats the request (bound to a scene event).
  void flushAd();
  // Bound to the click button: reports the click to the host and hides the panel.
  void onAdClick();
  // The host's answer (std::nullopt when ads are off).
  void onAnswer(const std::optional<std::string>& text);

  float sw() const { return sw_; }
  float sh() const { return sh_; }
  const std::string& adstr() const { return adstr_; }
  const std::string& btnstr() const { return btnstr_; }

 private:
  // One image widget that receives pictures; only the latest request may fill it.
  struct PictureSlot {
    unsigned long long generation = 0;
    Sprite placed;
  };

  bool measureCanvas();
  void loadAddress(const std::string& address, Ref<Image> target, PictureSlot& slot);
  void load(const std::string& source, Ref<Image> target, PictureSlot& slot, bool logSprite);
  void place(const PictureResult& result, Ref<Image> target, PictureSlot& slot,
             unsigned long long generation, bool logSprite);
  void hidePanel();
  void hideOtherPanels();

  // Scene settings.
  Ref<Text> adtext_;
  Ref<Image> logo_;
  Ref<Image> bg_;
  ObjectRef clickBtn_;
  std::string posid_ = "0";
  int adIndex_ = 0;
  std::string btnbgname_;

  float sw_ = 0;
  float sh_ = 0;
  std::string adstr_;
  std::string btnstr_;
  PictureSlot buttonPicture_;
  PictureSlot logoPicture_;
  PictureSlot panelPicture_;
};

// Belongs with the widget in the scenes and does nothing.
class ImageDownloadHelper final : public Script<ImageDownloadHelper> {
 public:
  static const ComponentType& staticType();
};

}  // namespace cradle
