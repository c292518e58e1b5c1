#include "display/vStringsHolder.h"

TvStringsHolder::TvStringsHolder(TComponent* owner)
    : TNonVisualComponent(owner), strings_(new TStrings(this)) {}
