#pragma once
// A solver host without a window: it keeps the button tag, the block position and
// the cancel flag, shows nothing and translates nothing. Used by the benchmark, the
// generator's tools and the tests, which may override DoEvents to act during a run.
#include "SolverHost.h"

class HeadlessHost : public SolverHost {
public:
    void SetPanik(const std::string& tag, const std::string& caption) override
    {
        strPanikTag = tag;
        strPanikCaption = caption;
    }
    std::string PanikTag() const override { return strPanikTag; }
    void SetStatusLine(const std::string& text) override { strStatusLine = text; }
    void SetProgressVisible(bool visible) override { bolProgressVisible = visible; }
    int32_t ProgressLeft() const override { return lngProgressLeft; }
    void SetProgressLeft(int32_t twips) override { lngProgressLeft = twips; }
    void DoEvents() override {}
    bool Cancelled() const override { return bolCancelled; }
    void SetCancelled(bool cancelled) override { bolCancelled = cancelled; }
    std::string TranslateText(const std::string& text) override { return text; }

    std::string strPanikTag;
    std::string strPanikCaption = "Beenden (F9)";
    std::string strStatusLine;
    bool bolProgressVisible = false;
    int32_t lngProgressLeft = 90;
    bool bolCancelled = false;
};
