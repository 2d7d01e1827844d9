// Parsing a command's arguments with QCommandLineParser while keeping every byte of the names.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"

namespace tallix::cli {

// The arguments as the parser sees them. Latin-1 maps each byte to one character and back, so a
// file name that is not UTF-8 reaches the file system exactly as given (no U+FFFD).
QStringList ParserArguments(const std::string& command, const Arguments& args);

// The bytes of a string that came from ParserArguments.
std::string Bytes(const QString& text);

// Parses args for the command; --help/-h is added here. Returns true when parsing succeeded;
// otherwise reason says why ("unknown option '--x'", "missing value after '--width'"). A word
// after a single dash is one option ("-out.pdf" is unknown option '-out.pdf') unless
// shortOptions is set ("-j4" is -j 4).
bool ParseCommand(QCommandLineParser& parser, const std::string& command, const Arguments& args,
                  std::string& reason, bool shortOptions = false);

// Parses as ParseCommand and answers at once where the command ends there: bad usage (the reason
// and the usage on standard error, 2) or --help (the usage on standard output, 0). Nothing when
// the command goes on.
std::optional<int> ParseOrAnswer(QCommandLineParser& parser, const std::string& command,
                                 const Arguments& args, const char* usage,
                                 bool shortOptions = false);

// The positional arguments, as bytes.
std::vector<std::string> PositionalBytes(const QCommandLineParser& parser);

// A whole decimal number of at least 1 (leading zeros allowed); larger than `most` counts as
// `most`.
bool ParseAtLeastOne(const std::string& text, std::size_t most, std::size_t& value);

// Reads an option that takes a whole number of at least 1 into value (left as it is when the
// option is not given). False, with the reason ("-j needs a whole number of at least 1, not
// 'x'"), when the text is not such a number; `spelling` is how the reason names the option.
bool ReadCountOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                     const std::string& spelling, std::size_t most, std::size_t& value,
                     std::string& reason);

// Reads --time-limit SECONDS, a number above 0 such as "60" or "0.5", into seconds (left empty
// when the option is not given or past any useful limit). False, with the reason, when the text
// is not such a number.
bool ReadTimeLimitOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                         std::optional<double>& seconds, std::string& reason);

// "tallix-cli COMMAND: message", the usage on standard error, exit status 2.
int UsageError(const std::string& command, const std::string& message, const char* usage);

// "tallix-cli COMMAND: message" on standard error, exit status 1.
int Failure(const std::string& command, const std::string& message);

}  // namespace tallix::cli
