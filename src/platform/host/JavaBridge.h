#pragma once

struct JavaVM_;

namespace engine
{
/// The virtual machine through which a host's plug-ins reach their Java halves. Null when the game was not started
/// from Java.
JavaVM_* javaVm();
void setJavaVm(JavaVM_* vm);
} // namespace engine
