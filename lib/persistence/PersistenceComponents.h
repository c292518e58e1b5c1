#pragma once

// Registers the persistence components for form descriptions.
void RegisterPersistenceComponents();
