/*
 * Quitting goes to the context, an address is logged before it is passed on, and the day comes
 * from the replacement source when one is set.
 */
#include "engine/app/Application.h"

#include <ctime>

#include "engine/context/Context.h"

namespace cradle {

namespace {

int localDayOfMonth() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Falling back to 1 keeps the result a valid day.
  if (!localtime_r(&now, &local)) return 1;
  return local.tm_mday;
}

}  // namespace

void Application::quit() {
  context_.requestQuit();
}

void Application::openUrl(std::string_view address) {
  const std::string text(address);
  context_.log().info("open URL " + text);
  if (opener_) opener_(text);
}

int Application::dayOfMonth() const {
  return dayOfMonth_ ? dayOfMonth_() : localDayOfMonth();
}

}  // namespace cradle
