/*
 * Marks a module as started, which lets the kernel start the next.
 */
#include "kernel/ModuleBase.h"

#include "engine/core/Console.h"

void ModuleBase::InitOver() {
  Console::Debug("[{}模块]_初始化完毕", ModuleName);
  isInitOver = true;
}
