#pragma once
// Picture requests by address or local file, delivered on the main thread.

namespace cradle {

class Context;

class PictureService {
 public:
  explicit PictureService(Context& context);
  ~PictureService();

  // Hands finished requests to their callers; called between frames.
  void deliverCompleted();

 private:
  Context& context_;
};

}  // namespace cradle
