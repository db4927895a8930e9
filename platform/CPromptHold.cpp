/*
 * Counts the live holds in s_holds, so nested ones add up.
 */
#include "platform/CPromptHold.h"

CPromptHold::CPromptHold() {
    ++s_holds;
}

CPromptHold::~CPromptHold() {
    --s_holds;
}
