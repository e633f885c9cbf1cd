/*
 * Holds one process-wide host pointer; setCurrent replaces it, and a host's destructor clears it
 * only when that host is the registered one.
 */
#include "ui/common/referencetargethost.h"

namespace {
ReferenceTargetHost *g_current = nullptr;
}

ReferenceTargetHost::~ReferenceTargetHost()
{
    if (g_current == this)
        g_current = nullptr;
}

ReferenceTargetHost *ReferenceTargetHost::current()
{
    return g_current;
}

void ReferenceTargetHost::setCurrent(ReferenceTargetHost *host)
{
    g_current = host;
}
