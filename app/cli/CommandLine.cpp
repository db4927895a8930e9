/*
 * Decides between window and command, and for a command finds the object that runs it.
 * IsCommandLine() works on the raw argv, skipping Qt's own options until something else turns up.
 * RunCommandLine() parses only as far as the command word and then gives the whole argument list
 * to the command of that name. What is left, such as --help, --version or a wrong word, it answers
 * itself.
 */
#include "app/cli/CommandLine.h"

#include "app/cli/CAddCommand.h"
#include "app/cli/CExportCommand.h"
#include "app/cli/CImportCommand.h"
#include "app/cli/CReportCommand.h"
#include "app/cli/CTimerCommand.h"
#include "platform/core/DebugOutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Qt's own options of a window program, and whether each takes a value. Qt takes them with one
// dash or two, and a value after a space or an equals sign.
struct QtOption {
    // Without dashes, as QtOptionLength() strips them from the argument before comparing.
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {{"platform", true},
                                   {"platformpluginpath", true},
                                   {"platformtheme", true},
                                   {"plugin", true},
                                   {"qwindowgeometry", true},
                                   {"qwindowicon", true},
                                   {"qwindowtitle", true},
                                   {"display", true},
                                   {"geometry", true},
                                   {"session", true},
                                   {"style", true},
                                   {"stylesheet", true},
                                   {"name", true},
                                   {"title", true},
                                   {"qmljsdebugger", true},
                                   {"reverse", false},
                                   {"widgetcount", false},
                                   {"nograb", false},
                                   {"dograb", false},
                                   {"sync", false}};

// How many arguments from `argument` a Qt option takes (itself and its value); 0 for any other.
int QtOptionLength(const char* argument, bool valueFollows) {
    // This also turns away an empty argument, so that argument[1] below is read only after a dash.
    if (argument[0] != '-')
        return 0;
    const char* name = argument + (argument[1] == '-' ? 2 : 1);
    const char* equals = std::strchr(name, '=');
    // The name ends at the equals sign if there is one: in -style=fusion it is the 5 characters of
    // style.
    const size_t length = equals ? size_t(equals - name) : std::strlen(name);
    for (const QtOption& option : kQtOptions) {
        // The lengths are compared first, so a mere beginning such as -plat is not taken for
        // -platform.
        if (std::strlen(option.name) != length || std::strncmp(option.name, name, length) != 0)
            continue;
        // `-style fusion` takes 2 arguments, `-style=fusion` 1, and a -style at the very end also
        // 1, as no value follows it.
        return option.takesValue && !equals && valueFollows ? 2 : 1;
    }
    return 0;
}

// The order here is the order in which the help lists the commands.
std::vector<std::unique_ptr<CCliCommand>> Commands() {
    std::vector<std::unique_ptr<CCliCommand>> commands;
    commands.push_back(std::make_unique<CExportCommand>());
    commands.push_back(std::make_unique<CReportCommand>());
    commands.push_back(std::make_unique<CImportCommand>());
    commands.push_back(std::make_unique<CAddCommand>());
    commands.push_back(std::make_unique<CTimerCommand>());
    return commands;
}

QString Overview(const std::vector<std::unique_ptr<CCliCommand>>& commands) {
    QString text = QCoreApplication::translate(
                       "CommandLine",
                       "Without arguments Kairova opens its window. The commands work on the same "
                       "database, beside a running window too:") +
                   u'\n';
    for (const auto& command : commands)
        text += QStringLiteral("  %1  %2\n").arg(command->Name(), -8).arg(command->Summary());
    return text + QCoreApplication::translate("CommandLine", "kairova COMMAND --help tells more of each.");
}

}  // namespace

// Starts at 1 to pass over the program's name. With `-platform offscreen` i goes from 1 to 3, the
// end, and the window opens; with `-platform offscreen export` it stops at export, a command.
bool IsCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc;) {
        const int length = QtOptionLength(argv[i], i + 1 < argc);
        if (length == 0)
            return true;
        // The length is 1 or 2 here, so the loop moves on at each turn and never passes argc.
        i += length;
    }
    return false;
}

int RunCommandLine(const QStringList& arguments) {
    // The store's traces are for the window's debug output; a command says in its own words what
    // went wrong, on standard error, which is the user's.
    SetDebugSink([](const QString&) {});
    const auto commands = Commands();
    QCommandLineParser parser;
    parser.setApplicationDescription(Overview(commands));
    // Ends this parser's options at the command word, so that the command's own options, unknown
    // here, do not count as errors.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // -style is the option "style", not the letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption({QStringLiteral("database"),
                      QCoreApplication::translate("CommandLine",
                                                  "The database file; without it, the one the window uses."),
                      QCoreApplication::translate("CommandLine", "FILE")});
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QCoreApplication::translate("CommandLine", "One of the commands above."),
                                 QCoreApplication::translate("CommandLine", "COMMAND [options]"));
    // The outcome is kept but not acted on yet: when the word names a command, that command gets
    // the arguments and this parser's errors do not matter.
    const bool parsed = parser.parse(arguments);
    const QString word = parser.positionalArguments().value(0);
    for (const auto& command : commands) {
        if (command->Name() == word)
            return command->Run(arguments);
    }
    // No command took the arguments, so an option this parser does not know is now an error, told
    // before --version and --help are looked at.
    if (!parsed)
        return CCliCommand::Fail(ExitBadUsage, parser.errorText());
    if (parser.isSet(version)) {
        CCliCommand::Print(QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                         QCoreApplication::applicationVersion()));
        return ExitDone;
    }
    if (parser.isSet(help)) {
        CCliCommand::Print(CCliCommand::HelpText(parser));
        return ExitDone;
    }
    // Reached with no word or an unknown one; both end as bad usage with a pointer to the help.
    return CCliCommand::Fail(
        ExitBadUsage,
        (word.isEmpty() ? QCoreApplication::translate("CommandLine", "No command given.")
                        : QCoreApplication::translate("CommandLine", "Unknown command: %1.").arg(word)) +
            u'\n' + QCoreApplication::translate("CommandLine", "See: kairova --help"));
}
