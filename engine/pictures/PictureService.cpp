#include "engine/pictures/PictureService.h"

namespace cradle {

PictureService::PictureService(Context& context) : context_(context) {}
PictureService::~PictureService() = default;

void PictureService::deliverCompleted() {}

}  // namespace cradle
