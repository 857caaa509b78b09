// The layout of --help, which the manual pages are made from (help2man): "-h, --help"
// with a blank after the comma, as help2man reads names, and a name column wide enough
// that no name runs into its description.
#pragma once

#include <CLI/CLI.hpp>
#include <memory>
#include <string>

namespace engine {

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() { column_width(34); }
  std::string make_option_name(const CLI::Option* opt, bool positional) const override {
    std::string names = CLI::Formatter::make_option_name(opt, positional);
    for (std::size_t at = names.find(','); at != std::string::npos; at = names.find(',', at + 2))
      names.insert(at + 1, " ");
    return names;
  }
};

inline void useHelpFormat(CLI::App& app) { app.formatter(std::make_shared<HelpFormatter>()); }

}  // namespace engine
