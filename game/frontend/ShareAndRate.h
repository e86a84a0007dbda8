#pragma once
// The rate prompt: shows every few visits of its scene until the player rates or refuses
// for good.

#include "engine/core/Component.h"

namespace cradle {

class ComponentType;

class ShareAndRate final : public Script<ShareAndRate> {
 public:
  static const ComponentType& staticType();

  void onStart() override;

  // Counts this visit down and shows the prompt when it is due.
  void getRateUsState();
  void RateUs();
  void AskLater();
  void DontAsk();

  bool isRateUsExists() const;
  bool isRateUsState() const;

  int numBeforeAsking = 0;
  int numBetweenAsking = 3;

 private:
  void settle();
};

}  // namespace cradle
