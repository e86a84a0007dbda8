/*
 * Fills a native ad panel in the game's own UI with the text and pictures of an ad answer.
 * Enabling the widget measures the canvas, hides the panel and schedules iv, which sends the panel
 * and button rectangles to ADManager. The answer comes back to onAnswer, which shows the panel,
 * hides those of other widgets and starts the picture loads that end in place. Each picture slot
 * keeps a request number and the texture now placed, so late results can be told apart and
 * textures released. A process-wide registry links the widgets to one another.
 */
#include "game/ads/Native_Selfad.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "engine/pictures/PictureService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ads/ADManager.h"
#include "game/ads/AdPictureSource.h"
#include "game/ads/RuntimeTextures.h"
#include "game/ads/SelfAdAnswer.h"
#include "game/ads/SelfAdRect.h"

namespace cradle {

namespace {

// Every widget that was ever enabled, by its own object, so that only the one with the
// latest answer stays visible. Entries whose object is gone are dropped on the next
// registration instead of piling up over scene loads.
struct SelfAdRegistry {
  // The object reference serves as identity and shows whether the entry is still alive; the widget
  // reference leads to the panel to hide.
  std::vector<std::pair<ObjectRef, Ref<Native_Selfad>>> allAd;
};

// An object without a parent is its own root.
const GameObject& rootOf(const GameObject& object) {
  const GameObject* root = &object;
  while (root->parent())
    root = root->parent();
  return *root;
}

}  // namespace

const ComponentType& Native_Selfad::staticType() {
  using Self = Native_Selfad;
  static const ComponentType type = describe<Native_Selfad>("Native_Selfad")
                                        .field("adtext", &Self::adtext_)
                                        .field("logo", &Self::logo_)
                                        .field("bg", &Self::bg_)
                                        .field("clickBtn", &Self::clickBtn_)
                                        .field("posid", &Self::posid_)
                                        .field("adIndex", &Self::adIndex_)
                                        .field("btnbgname", &Self::btnbgname_)
                                        .op("iv", &Self::iv)
                                        .op("flushAd", &Self::flushAd)
                                        .op("onAdClick", &Self::onAdClick)
                                        .build();
  return type;
}

// Stores the canvas size in sw_ and sh_, which iv needs to convert rectangles. False means that no
// ad may be requested, and the reason has been logged.
bool Native_Selfad::measureCanvas() {
  const Canvas* canvas = rootOf(object()).getComponentInChildren<Canvas>();
  if (!canvas) {
    context().log().error("Native_Selfad '" + object().path() +
                          "': no canvas in its hierarchy; no ad requested");
    return false;
  }
  const UiBox rect = canvas->rect();
  sw_ = rect.w;
  sh_ = rect.h;
  // Written as a negated test so that NaN sizes are refused too; sw_ <= 0 would be false for them.
  if (!(sw_ > 0 && sh_ > 0)) {
    context().log().error("Native_Selfad '" + object().path() +
                          "': the canvas has no area; no ad requested");
    return false;
  }
  return true;
}

void Native_Selfad::onEnable() {
  if (!measureCanvas()) return;
  Log& log = context().log();
  log.info(selfAdDecimal(sw_) + ":" + selfAdDecimal(sh_));
  log.info("Native_Selfad=OnEnable");

  auto& registry = context().global<SelfAdRegistry>().allAd;
  // Dead entries go first, then the object is looked up, so enabling the same object again keeps a
  // single entry.
  std::erase_if(registry, [](const auto& entry) { return !entry.first; });
  const bool known = std::any_of(registry.begin(), registry.end(),
                                 [&](const auto& entry) { return entry.first.get() == &object(); });
  if (!known) registry.emplace_back(&object(), this);

  if (!bg_) {
    log.error("Native_Selfad '" + object().path() + "': bg is not set; no ad requested");
    return;
  }
  // The panel stays hidden until onAnswer receives a non-empty text.
  hidePanel();
  // Both ways run iv after 0.01; the script's own invoke is the fallback when there is no
  // ADManager to keep the timer.
  if (ADManager* ads = ADManager::instance(context()))
    ads->setTimeOut(AdAction(*this, "iv"), 0.01f);
  else
    invoke("iv", 0.01);
}

void Native_Selfad::onDestroy() {
  RuntimeTextures& textures = RuntimeTextures::of(context());
  for (PictureSlot* slot : {&buttonPicture_, &logoPicture_, &panelPicture_})
    textures.release(slot->placed);
}

// Needs clickBtn with an image, and rectangles on both bg and clickBtn. A bad button picture name
// only logs a warning, and the ad request still goes out.
void Native_Selfad::iv() {
  Log& log = context().log();
  const std::string where = "Native_Selfad '" + object().path() + "': ";
  GameObject* button = clickBtn_.get();
  Image* buttonImage = button ? button->getComponent<Image>() : nullptr;
  if (!buttonImage) {
    log.error(where + "clickBtn is not set or has no image; no ad requested");
    return;
  }
  const AdPictureSource buttonPicture =
      adPictureFromName(btnbgname_, context().pictures().streamingFolder());
  if (buttonPicture.ok())
    load(buttonPicture.source, buttonImage, buttonPicture_, false);
  else
    log.warning(where + "button picture: " + buttonPicture.error);

  const Application& app = context().app();
  log.info(std::to_string(app.screenWidth()) + "," + std::to_string(app.screenHeight()));
  // Measures again only if no usable size is stored, for example when flushAd is called before an
  // enable has measured the canvas.
  if (!(sw_ > 0 && sh_ > 0) && !measureCanvas()) return;
  const UiRect* panelRect = bg_ ? bg_->object().getComponent<UiRect>() : nullptr;
  const UiRect* buttonRect = button->getComponent<UiRect>();
  if (!panelRect || !buttonRect) {
    log.error(where + "bg and clickBtn need rectangles; no ad requested");
    return;
  }
  adstr_ = selfAdRectText(*panelRect, {sw_, sh_}, app.screenWidth(), app.screenHeight());
  // The button text is its rectangle, a semicolon and then the picture name; the panel text is the
  // rectangle alone.
  btnstr_ = selfAdRectText(*buttonRect, {sw_, sh_}, app.screenWidth(), app.screenHeight()) + ";" +
            btnbgname_;
  log.info(adstr_);
  log.info(btnstr_);

  if (ADManager* ads = ADManager::reach(context(), "showNativeImageId"))
    ads->showNativeImageId(
        AdTextAction(*this, [this](const std::optional<std::string>& text) { onAnswer(text); }),
        posid_, adstr_, btnstr_, adIndex_);
}

// Requests a new ad without hiding the panel first, so the current content stays up until an
// answer replaces it.
void Native_Selfad::flushAd() {
  iv();
}

// The click is reported before hiding, and the panel is hidden even if no ADManager is reached.
void Native_Selfad::onAdClick() {
  if (ADManager* ads = ADManager::reach(context(), "nativeImageBtnClicked"))
    ads->nativeImageBtnClicked();
  hidePanel();
}

// Applies the answer step by step and stops at the first missing key, keeping what was already
// set. No text or an empty one changes nothing, so a panel hidden by onEnable remains hidden.
void Native_Selfad::onAnswer(const std::optional<std::string>& text) {
  if (!text || text->empty()) return;
  Log& log = context().log();
  const std::string where = "Native_Selfad '" + object().path() + "': ";
  if (!bg_) {
    log.error(where + "bg is not set; answer ignored");
    return;
  }
  bg_->object().setActive(true);

  const SelfAdAnswer answer = parseSelfAdAnswer(*text);
  if (!answer.ok()) {
    log.warning(where + "answer " + answer.faultText() + "; stopped there");
    return;
  }
  // Done only once the answer has parsed, so a malformed one does not take down another widget's
  // panel.
  hideOtherPanels();

  // Null means the key is absent, which stops the caller; a key that is present but empty is
  // returned as such, since the picture steps below treat it as "no picture".
  auto value = [&](std::string_view key) {
    const std::string* found = answer.find(key);
    if (!found) log.warning(where + "answer has no '" + std::string(key) + "'; stopped there");
    return found;
  };
  const std::string* buttonText = value("clickBnText");
  if (!buttonText) return;
  if (!adtext_) {
    log.error(where + "adtext is not set; stopped there");
    return;
  }
  adtext_->setText(*buttonText);

  const std::string* logo = value("logo");
  if (!logo) return;
  if (!logo->empty()) {
    log.info(*logo);
    if (!logo_) {
      log.error(where + "logo is not set; stopped there");
      return;
    }
    loadAddress(*logo, logo_, logoPicture_);
  }

  const std::string* img = value("img");
  if (!img) return;
  // img takes precedence over icon, and both go to bg through the same slot. With img "a.png" the
  // icon is not even looked up; with img empty and icon "b.png", b.png fills the panel.
  if (!img->empty()) {
    log.info("img：" + *img);
    loadAddress(*img, bg_, panelPicture_);
    return;
  }
  const std::string* icon = value("icon");
  if (!icon || icon->empty()) return;
  log.info("icon:" + *icon);
  loadAddress(*icon, bg_, panelPicture_);
}

void Native_Selfad::loadAddress(const std::string& address, Ref<Image> target, PictureSlot& slot) {
  const AdPictureSource source =
      adPictureFromAddress(address, context().pictures().streamingFolder());
  if (!source.ok()) {
    context().log().warning("Native_Selfad '" + object().path() + "': " + source.error);
    return;
  }
  load(source.source, std::move(target), slot, true);
}

// The callback keeps a reference to slot, so slot must be a member of this widget and not a local
// variable.
void Native_Selfad::load(const std::string& source, Ref<Image> target, PictureSlot& slot,
                         bool logSprite) {
  // Each request gets the next number and makes older ones stale: if request 2 starts before
  // result 1 arrives, place sees 1 against 2 and drops the first picture.
  const unsigned long long generation = ++slot.generation;
  PictureService& pictures = context().pictures();
  pictures.request(
      source, this,
      [this, target, &slot, generation, logSprite](const PictureResult& result) {
        place(result, target, slot, generation, logSprite);
      },
      pictures.streamingFolder());
}

// Pictures are loaded anew for every answer; an answer to an older request that arrives
// late would show a picture of an ad that is no longer current, so it is dropped.
void Native_Selfad::place(const PictureResult& result, Ref<Image> target, PictureSlot& slot,
                          unsigned long long generation, bool logSprite) {
  if (generation != slot.generation) return;
  RuntimeTextures& textures = RuntimeTextures::of(context());
  Image* image = target.get();
  // Must be read before slot.placed is released and cleared, as it compares the image with the old
  // texture.
  const bool showsOurs = image && image->sprite() == slot.placed;
  textures.release(slot.placed);
  slot.placed = {};
  if (!result.ok()) {
    // Takes the released texture off the image. A sprite that something else has set in the
    // meantime is left alone.
    if (showsOurs) image->setSprite({});
    return;
  }
  slot.placed = textures.adopt(result.texture);
  if (logSprite)
    context().log().info("sprite " + result.texture->name + " " +
                         std::to_string(result.texture->width) + "x" +
                         std::to_string(result.texture->height));
  // The slot owns the adopted texture even if the image is gone by now; the next result or
  // onDestroy releases it.
  if (image) image->setSprite(slot.placed);
}

void Native_Selfad::hidePanel() {
  if (Image* panel = bg_.get())
    panel->object().setActive(false);
  else
    context().log().error("Native_Selfad '" + object().path() + "': bg is not set");
}

void Native_Selfad::hideOtherPanels() {
  for (const auto& [key, widget] : context().global<SelfAdRegistry>().allAd) {
    Native_Selfad* other = widget.get();
    // Entries can be dead here, because the registry is purged only when a widget is enabled.
    if (!other || other == this) continue;
    Image* panel = other->bg_.get();
    if (panel && panel->object().activeSelf()) panel->object().setActive(false);
  }
}

const ComponentType& ImageDownloadHelper::staticType() {
  // Registers the type by name alone, with no fields or operations.
  static const ComponentType type = describe<ImageDownloadHelper>("ImageDownloadHelper").build();
  return type;
}

}  // namespace cradle
