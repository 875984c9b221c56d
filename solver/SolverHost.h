#pragma once
// Everything the solver needs of the window, and nothing more: the quit/cancel
// button, the progress display, letting pending window events run, the cancel flag
// and the text translation. A host with empty operations runs the solver headless.
#include <cstdint>
#include <string>

class SolverHost {
public:
    virtual ~SolverHost() = default;

    // The quit/cancel button: its tag decides what a click does ("Cancel" or "").
    virtual void SetPanik(const std::string& tag, const std::string& caption) = 0;
    virtual std::string PanikTag() const = 0;

    // The progress display: its status line, its visibility (frame and block
    // together) and the left position of the block in twips.
    virtual void SetStatusLine(const std::string& text) = 0;
    virtual void SetProgressVisible(bool visible) = 0;
    virtual int32_t ProgressLeft() const = 0;
    virtual void SetProgressLeft(int32_t twips) = 0;

    // Lets pending window events run, so that a click on the cancel button is handled.
    virtual void DoEvents() = 0;

    // The cancel request of the current run.
    virtual bool Cancelled() const = 0;
    virtual void SetCancelled(bool cancelled) = 0;

    virtual std::string TranslateText(const std::string& text) = 0;
};
