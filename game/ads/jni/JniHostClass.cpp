/*
 * Forwards each host operation to a static Java method of the same name. The operations hand their
 * name and arguments to one template, which opens a local frame, finds the class by its stored
 * name and lets the shared static call build the signature and convert the values. Adding an
 * operation therefore takes one line, but its C++ parameter types and their order must match the
 * Java declaration exactly.
 */
#include "game/ads/jni/JniHostClass.h"

#include "game/ads/jni/JniCall.h"
#include "game/ads/jni/JniRuntime.h"

namespace cradle {

JniHostClass::JniHostClass(std::shared_ptr<const JniRuntime> runtime, std::string className)
    : runtime_(std::move(runtime)), className_(std::move(className)) {}

// The template body can stay in this source file because its callers are here too.
template <typename... Args>
void JniHostClass::call(const char* method, Args&&... args) {
  JNIEnv& env = runtime_->env();
  LocalFrame frame(env);
  // The class reference belongs to this call's frame and is gone when the call returns, hence the
  // lookup by name each time.
  jclass cls = findClass(env, className_);
  // Each argument becomes an int or string alternative in its original order; an empty pack gives
  // an empty list and the signature "()V".
  callStaticVoid(env, cls, className_, method, {JavaArg(std::forward<Args>(args))...});
}

void JniHostClass::showBanner() {
  call("showBanner");
}
void JniHostClass::hideBanner() {
  call("hideBanner");
}
void JniHostClass::showInsert() {
  call("showInsert");
}
void JniHostClass::showInsertIdIndex(int id) {
  call("showInsertIdIndex", id);
}
void JniHostClass::showInsertId(const std::string& id) {
  call("showInsertId", id);
}
void JniHostClass::showInsertSzie(int size) {
  call("showInsertSzie", size);
}
void JniHostClass::FullScreenVideo() {
  call("FullScreenVideo");
}
void JniHostClass::showVideo() {
  call("showVideo");
}
void JniHostClass::showNative(int x, int y, int size) {
  call("showNative", x, y, size);
}
void JniHostClass::hideNative() {
  call("hideNative");
}
void JniHostClass::showNativeImage_self() {
  call("showNativeImage_self");
}
void JniHostClass::showNativeImage_selfId(const std::string& id, const std::string& adstr,
                                          const std::string& btnstr, int index) {
  // The order decides the signature, here three strings and then an int:
  // "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V". A Java method with the int first
  // would not be found.
  call("showNativeImage_selfId", id, adstr, btnstr, index);
}
void JniHostClass::nativeImageBtnClicked_self() {
  call("nativeImageBtnClicked_self");
}
void JniHostClass::onEvent(const std::string& str) {
  call("onEvent", str);
}
void JniHostClass::yszc() {
  call("yszc");
}
void JniHostClass::more() {
  call("more");
}
// An int followed by a string looks for "(ILjava/lang/String;)V".
void JniHostClass::slts(int age, const std::string& content) {
  call("slts", age, content);
}
void JniHostClass::haoping() {
  call("haoping");
}
void JniHostClass::androidToast(const std::string& str) {
  call("androidToast", str);
}
void JniHostClass::enterVivoGameCenter() {
  call("enterVivoGameCenter");
}
void JniHostClass::exitGame() {
  call("exitGame");
}

}  // namespace cradle
