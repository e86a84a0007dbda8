#pragma once
// The appliances' reach into the level runtime's needs meters.

namespace cradle {

class Context;

namespace props {

// Hunger meter +0.8, the hunger-faint state cleared, the meter shown.
void refillHunger(Context& context);
// Coffee meter +0.9, the coffee-faint state cleared, the meter shown.
void refillCoffee(Context& context);

}  // namespace props
}  // namespace cradle
