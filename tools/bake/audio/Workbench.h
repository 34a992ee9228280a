#pragma once

#include "common/TemporaryFolder.h"

#include <string>
#include <vector>

/// A scratch folder in which other programs are run. It goes, with all that is in it, when the workbench does.
class Workbench {
public:
    std::string path(const std::string& file) const { return myFolder / file; }

    /// Runs a program, with no shell between, and answers all that it printed. Throws if it fails.
    std::string run(std::vector<std::string> command) const;

private:
    TemporaryFolder myFolder;
};
