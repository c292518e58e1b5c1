#pragma once

// Registers the display components for form descriptions.
void RegisterDisplayComponents();
