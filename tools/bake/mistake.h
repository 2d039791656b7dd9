#pragma once

#include <stdexcept>
#include <string>

namespace tide {

/// A line of a source file, for messages. Line 0 stands for the file as a whole.
struct Place {
    std::string file;
    int line = 0;

    /// "hub/UIPanel/UIMain.xml:12"
    std::string Text() const;
};

/// A fault in the content, which stops the bake. Its text reads "file:line: cause".
class Mistake : public std::runtime_error {
public:
    Mistake(const Place& place, const std::string& cause);
};

}  // namespace tide
