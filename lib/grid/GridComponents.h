#pragma once

// Registers the grid components for form descriptions.
void RegisterGridComponents();
