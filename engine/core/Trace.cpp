/*
 * Stamps each event with the clock's current frame and times and hands it to the sink.
 */
#include "engine/core/Trace.h"

#include "engine/core/Clock.h"

namespace cradle {

void Trace::emit(std::string_view ev, std::initializer_list<TraceField> fields) {
  if (!sink_) return;
  sink_->write({clock_.frame(), clock_.gameTime(), clock_.realTime()}, ev, fields);
}

}  // namespace cradle
