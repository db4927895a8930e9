#pragma once

#include <sys/resource.h>

// A full disk as one process sees it: no file of this process may reach beyond `bytes`
// (RLIMIT_FSIZE). SIGXFSZ is ignored meanwhile, so such a write fails with EFBIG instead of
// ending the process. Lift() or destruction puts the limit and the signal back.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

    bool IsSet() const { return m_set; }
    void Lift();

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_set = false;
};
