#pragma once

#include <string>
#include <vector>

#include "platform/temp_folder.h"

namespace tide {

/// A program that a test has started. It is ended, if need be, when this goes away.
class ChildProcess {
public:
    /// The program is looked for on the PATH. To change its environment, start it through "env".
    explicit ChildProcess(std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// What it has written so far, to either stream.
    std::string Output() const;
    /// Throws when the text has not come within a minute.
    void WaitForOutput(const std::string& text) const;

    void Signal(int signal) const;
    /// Its exit code, or 128 plus the signal that ended it.
    int Wait();

private:
    TempFolder m_folder;
    int m_id = 0;
};

}  // namespace tide
