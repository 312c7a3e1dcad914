/*
 * Keeps one pointer for the whole process, null until `setJavaVm` sets it.
 */
#include "platform/host/JavaBridge.h"

namespace engine
{
namespace
{
JavaVM_* hostVm = nullptr;
} // namespace

JavaVM_* javaVm()
{
    return hostVm;
}

void setJavaVm(JavaVM_* vm)
{
    hostVm = vm;
}
} // namespace engine
