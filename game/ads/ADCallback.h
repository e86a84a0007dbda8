#pragma once

namespace cradle {

// The callback-object form of a rewarded video: each operation gets the index given with
// the request.
class ADCallback {
 public:
  virtual ~ADCallback() = default;
  virtual void onVideoComplete(int index) = 0;
  virtual void onVideoFailed(int index) = 0;
  virtual void onVideoClose(int index) = 0;
  virtual void onVideoShow(int index) = 0;
};

}  // namespace cradle
