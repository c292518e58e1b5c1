/*
 * Gives the holder its string list at construction, so FStrings is set before anyone reads it.
 */
#include "display/vStringsHolder.h"

TvStringsHolder::TvStringsHolder(TComponent* owner)
    : TNonVisualComponent(owner), FStrings(new TStrings(this)) {}
