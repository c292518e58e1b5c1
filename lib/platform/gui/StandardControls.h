#pragma once

// Registers the standard controls, menus, timer and file dialogs under their class names, and
// the mr* names of modal results, so form descriptions can use them.
void RegisterStandardControls();
