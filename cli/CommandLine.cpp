#include "cli/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace tallix::cli {

QStringList ParserArguments(const std::string& command, const Arguments& args) {
    QStringList list{QString::fromLatin1(command)};
    for (const std::string& arg : args) {
        list.append(QString::fromLatin1(arg.data(), static_cast<qsizetype>(arg.size())));
    }
    return list;
}

std::string Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

namespace {

// An unknown option as it was typed: "--stars" when given with two dashes, else "-x".
std::string TypedOption(const std::string& name, const Arguments& args) {
    const std::string longForm = "--" + name;
    for (const std::string& arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == longForm || arg.rfind(longForm + "=", 0) == 0) {
            return longForm;
        }
    }
    return "-" + name;
}

// The parser's reason in the program's own form: lower case, no full stop, and an unknown
// option with its dashes, as the user typed it (Qt names it without them).
std::string UsageReason(const QCommandLineParser& parser, const Arguments& args) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        std::string reason = unknown.size() == 1 ? "unknown option " : "unknown options ";
        for (qsizetype i = 0; i < unknown.size(); ++i) {
            reason += (i > 0 ? ", '" : "'") + TypedOption(Bytes(unknown[i]), args) + "'";
        }
        return reason;
    }
    // "Missing value after '--width'." and "Unexpected value after '--solve'." already name the
    // option as typed.
    std::string reason = Bytes(parser.errorText());
    if (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return reason;
}

}  // namespace

bool ParseCommand(QCommandLineParser& parser, const std::string& command, const Arguments& args,
                  std::string& reason, bool shortOptions) {
    parser.setSingleDashWordOptionMode(shortOptions
                                           ? QCommandLineParser::ParseAsCompactedShortOptions
                                           : QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    if (!parser.parse(ParserArguments(command, args))) {
        reason = UsageReason(parser, args);
        return false;
    }
    return true;
}

std::optional<int> ParseOrAnswer(QCommandLineParser& parser, const std::string& command,
                                 const Arguments& args, const char* usage, bool shortOptions) {
    std::string reason;
    if (!ParseCommand(parser, command, args, reason, shortOptions)) {
        return UsageError(command, reason, usage);
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    return std::nullopt;
}

std::vector<std::string> PositionalBytes(const QCommandLineParser& parser) {
    std::vector<std::string> names;
    for (const QString& name : parser.positionalArguments()) {
        names.push_back(Bytes(name));
    }
    return names;
}

bool ParseAtLeastOne(const std::string& text, std::size_t most, std::size_t& value) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::size_t digits = text.size() - std::min(text.find_first_not_of('0'), text.size());
    if (digits == 0) {
        return false;
    }
    value = digits > 9 ? most : std::min<std::size_t>(std::stoul(text), most);
    return true;
}

bool ReadCountOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                     const std::string& spelling, std::size_t most, std::size_t& value,
                     std::string& reason) {
    if (!parser.isSet(option)) {
        return true;
    }
    const std::string text = Bytes(parser.value(option));
    if (ParseAtLeastOne(text, most, value)) {
        return true;
    }
    reason = spelling + " needs a whole number of at least 1, not '" + text + "'";
    return false;
}

int UsageError(const std::string& command, const std::string& message, const char* usage) {
    std::fprintf(stderr, "tallix-cli %s: %s\n\n%s", command.c_str(), message.c_str(), usage);
    return 2;
}

int Failure(const std::string& command, const std::string& message) {
    std::fprintf(stderr, "tallix-cli %s: %s\n", command.c_str(), message.c_str());
    return 1;
}

}  // namespace tallix::cli
