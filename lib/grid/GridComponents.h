#pragma once

// Registers the grid components (the toolkit's string grid and the library's grid) for form descriptions.
void RegisterGridComponents();
