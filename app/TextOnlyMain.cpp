// The program of a build without the window toolkit, such as a cross-build for another
// processor: the same command line and the same text modes as the program with its window,
// through the same code, and a refusal where that program would open its window.
#include "CommandLine.h"
#include "LocaleStartUp.h"
#include "TextMarkers.h"

int main(int argc, char* argv[]) {
    const GettextCatalogue& catalogue = StartInTheEnvironment();
    if (const std::optional<int> status = AnswerTextMode(argc, argv)) {
        return *status;
    }
    constexpr std::string_view noWindow =
        // TRANSLATORS: On standard error, after "paytrove: ", when a build of the program
        // without its window (one made for testing on another processor) is started without
        // any of its text options; keep the options as they are.
        N_("this build has no window: give a period option, --help or --version");
    return WriteAnswer(Refusal(catalogue.Translate(noWindow)));
}
