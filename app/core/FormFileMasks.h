#pragma once

#include "platform/core/MatchesMask.h"

#include <QString>
#include <QStringView>
#include <vector>

// Which files a run takes as form files: masks with the rules' syntax, separated by ";"
// ("*.dfm;*.fmx;*.lfm"), blanks around each left out. Throws the mask's own error for an
// invalid one, and Exception when none is given.
std::vector<TMask> CompileFormMasks(const QString& masks);

bool MatchesAnyFormMask(const std::vector<TMask>& masks, QStringView fileName);
