#pragma once

// Registers the toolkit's string grid for form descriptions.
void RegisterStringGridComponents();
