#pragma once

#include <QString>
#include <functional>

// The hint text of the control under the mouse, for a status line.
namespace Application {

const QString& Hint();
// OnHint runs when the text changes.
void SetHint(const QString& hint);
void SetOnHint(std::function<void()> handler);

}  // namespace Application
