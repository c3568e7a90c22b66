// The end-to-end tests say when each step starts, so a run that hangs shows where, and what they
// saw, for the record.
#pragma once

#include <iostream>
#include <string>

inline void step(const std::string& what) { std::cerr << "[e2e] " << what << std::endl; }
