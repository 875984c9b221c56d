#pragma once
// A headless host that remembers what the solver showed, and can press the cancel
// button after a given number of event runs.
#include "HeadlessHost.h"

#include <vector>

class RecordingHost : public HeadlessHost {
public:
    void SetStatusLine(const std::string& text) override
    {
        HeadlessHost::SetStatusLine(text);
        statusLines.push_back(text);
    }
    void DoEvents() override
    {
        leftAtEvents.push_back(lngProgressLeft);
        if (cancelAfterEvents > 0 && int(leftAtEvents.size()) == cancelAfterEvents)
            bolCancelled = true;
    }

    std::vector<std::string> statusLines;
    std::vector<int32_t> leftAtEvents; // the block's position whenever events ran
    int cancelAfterEvents = 0;         // 0: never
};
