#pragma once

#include <string>

namespace content {

/// Makes every scene of the program loadable by name.
void RegisterScenes();

/// The scene that the command line asks for, and with it the process's role. It may be one that does not exist.
std::string FirstScene();

}  // namespace content
