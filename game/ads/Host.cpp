/*
 * Keeps the context's host in one slot; requireHost throws when it is empty, while advanceHost
 * does nothing.
 */
#include "game/ads/Host.h"

#include "engine/context/Context.h"

namespace cradle {

namespace {
struct HostSlot {
  std::shared_ptr<Host> host;
};
}  // namespace

Host* hostOf(Context& context) {
  return context.global<HostSlot>().host.get();
}

void installHost(Context& context, std::shared_ptr<Host> host) {
  // Replaces an earlier host and drops the slot's share in it.
  context.global<HostSlot>().host = std::move(host);
}

void advanceHost(Context& context) {
  if (Host* host = hostOf(context)) host->betweenFrames(context);
}

Host& requireHost(Context& context) {
  Host* host = hostOf(context);
  if (!host) throw HostError("no host");
  return *host;
}

}  // namespace cradle
