#include "tests/reliability/CFileSizeLimit.h"

#include <csignal>

CFileSizeLimit::CFileSizeLimit(rlim_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
        return;
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = m_saved;
    lowered.rlim_cur = bytes;
    m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    if (!m_set)
        std::signal(SIGXFSZ, m_savedHandler);
}

CFileSizeLimit::~CFileSizeLimit() {
    Lift();
}

void CFileSizeLimit::Lift() {
    if (!m_set)
        return;
    // The hard limit was left alone, so the soft one may go back up.
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_savedHandler);
    m_set = false;
}
