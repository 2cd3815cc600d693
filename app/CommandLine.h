#pragma once

#include <optional>

// The options a terminal user gives: --help and --version are answered, an
// unknown option is refused, each without a window, the instance lock or
// the settings. Arguments that are no options are ignored, as they always
// were.
namespace CommandLine {

// Answers the options in the reader's language and tells the status to end
// with; nullopt where the program is to start as usual. Needs argc to stay
// alive while it runs, as Qt's application object does; --help and
// --version end the process from inside, with status 0.
std::optional<int> answer(int &argc, char **argv);

} // namespace CommandLine
