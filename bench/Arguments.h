#pragma once

#include <stdexcept>
#include <string>

// The command line of a benchmark driver, read flag by flag:
//
//   for (Arguments arguments(argc, argv); arguments.Next();)
//       if (arguments.Flag() == "--runs")
//           runs = std::stoi(arguments.Value());
//       else
//           arguments.Unknown();
namespace fivaro::bench {

class Arguments {
public:
    Arguments(int argc, char** argv) : argc_(argc), argv_(argv) {}

    bool Next() {
        if (++at_ >= argc_)
            return false;
        flag_ = argv_[at_];
        return true;
    }
    const std::string& Flag() const { return flag_; }
    // The word after the flag.
    std::string Value() {
        if (at_ + 1 >= argc_)
            throw std::runtime_error(flag_ + " needs a value");
        return argv_[++at_];
    }
    [[noreturn]] void Unknown() const { throw std::runtime_error("unknown argument " + flag_); }

private:
    int argc_;
    char** argv_;
    int at_ = 0;
    std::string flag_;
};

} // namespace fivaro::bench
