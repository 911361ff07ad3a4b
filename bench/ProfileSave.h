#pragma once
#include "framework/userdata/DelaySaver.h"
#include "platform/testing/HeadlessHost.h"

namespace bench {

// Steps past the profile's delayed save of what the set-up changed: that write is the profile's, not the frame's,
// and would otherwise land in the measured loop.
inline void PassTheProfileSave(engine::HeadlessHost& host) { host.Advance(QUserData::DelaySaver::DelayInSeconds + 1); }

}  // namespace bench
