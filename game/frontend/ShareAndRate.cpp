/*
 * Shows the rate prompt on a countdown of scene visits kept in preferences, so the count survives
 * from one visit to the next. At scene start the object hides itself, then getRateUsState takes
 * one visit off and shows it again when the count runs out. The three button operations either end
 * the asking for good through settle or restart the countdown.
 */
#include "game/frontend/ShareAndRate.h"

#include "engine/context/Context.h"
#include "engine/core/Describe.h"
#include "engine/core/GameObject.h"
#include "game/core/PrefKeys.h"

namespace cradle {

const ComponentType& ShareAndRate::staticType() {
  static const ComponentType type = describe<ShareAndRate>("ShareAndRate")
                                        .field("numBeforeAsking", &ShareAndRate::numBeforeAsking)
                                        .field("numBetweenAsking", &ShareAndRate::numBetweenAsking)
                                        .op("getRateUsState", &ShareAndRate::getRateUsState)
                                        .op("RateUs", &ShareAndRate::RateUs)
                                        .op("AskLater", &ShareAndRate::AskLater)
                                        .op("DontAsk", &ShareAndRate::DontAsk)
                                        .build();
  return type;
}

bool ShareAndRate::isRateUsExists() const {
  return context().prefs().hasKey(prefkey::kRateUs);
}

bool ShareAndRate::isRateUsState() const {
  return context().prefs().hasKey(prefkey::kIsRateUsState);
}

void ShareAndRate::onStart() {
  // Hiding has to come first, because getRateUsState only ever turns the object on.
  object().setActive(false);
  getRateUsState();
}

void ShareAndRate::getRateUsState() {
  if (isRateUsState()) return;
  PrefStore& prefs = context().prefs();
  const int visitsLeft = isRateUsExists() ? prefs.getInt(prefkey::kRateUs) : numBetweenAsking;
  // With nothing stored and numBetweenAsking at 3, three visits give 2, 1 and 0, so the third one
  // shows the prompt. Left unanswered, it shows again next visit, at -1.
  numBeforeAsking = visitsLeft - 1;
  if (numBeforeAsking <= 0) object().setActive(true);
  prefs.setInt(prefkey::kRateUs, numBeforeAsking);
}

void ShareAndRate::settle() {
  // Only the presence of this key is tested, so the stored 0 still means settled.
  context().prefs().setInt(prefkey::kIsRateUsState, 0);
  object().setActive(false);
}

void ShareAndRate::RateUs() {
  settle();
}

void ShareAndRate::DontAsk() {
  settle();
}

void ShareAndRate::AskLater() {
  numBeforeAsking = numBetweenAsking;
  context().prefs().setInt(prefkey::kRateUs, numBetweenAsking);
  object().setActive(false);
}

}  // namespace cradle
