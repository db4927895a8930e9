#pragma once

// Lives while a show, paint or resize event is handled by code that may have something to tell.
// A modal loop there runs deferred deletes while Qt is still walking the widgets it shows or
// paints, and Qt then touches a freed one. While any hold lives, a message that needs no answer
// waits until control is back in the event loop (Prompts::MessageBox queues it).
class CPromptHold {
public:
    CPromptHold();
    ~CPromptHold();
    CPromptHold(const CPromptHold&) = delete;
    CPromptHold& operator=(const CPromptHold&) = delete;

    static bool Active() { return s_holds > 0; }

private:
    static inline int s_holds = 0;
};
