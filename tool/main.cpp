// Program entry: one command line, one result on standard output, its code as the exit status.
#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDFeature.h"
#include "tool/SystemFeature.h"
#include "tool/VersionFeature.h"

#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <malloc.h>
#include <string>
#include <vector>

namespace
{
int run(int argc, char* argv[])
{
    cli::framework::Framework* framework = cli::framework::Framework::getInstance();

    // Creating the system feature reads the configuration file (and rewrites an invalid one).
    cli::framework::FeatureBase* drive = new zemta::orvexssd::OrvexSSDFeature();
    cli::framework::FeatureBase* version = new cli::version::VersionFeature();
    cli::framework::FeatureBase* system = new zemta::system::SystemFeature();
    framework->registerFeature("OrvexSSD", drive);
    framework->registerFeature("Version", version);
    framework->registerFeature("System", system);

    framework->setProgramName(argc > 0 && argv[0] != nullptr ? argv[0] : "");
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
    {
        arguments.push_back(argv[i]);
    }

    cli::framework::ResultBase* result = framework->execute(arguments);

    // The text is rendered while the framework still stands (help shows the program name);
    // it is printed only after the features and the Interface library are gone.
    std::int32_t status = zemta::exit_codes::SUCCESS;
    std::string text;
    if (result != nullptr)
    {
        status = result->getErrorCode();
        text = result->output();
    }

    cli::framework::Framework::instanceFlag = false;
    framework->clearFeatureList();
    delete framework;
    cli::framework::Framework::pFrameworkInst = nullptr;

    if (result != nullptr)
    {
        std::cout << text << "\n";
        std::cout.flush();
        delete result;
    }
    return status;
}
} // namespace

int main(int argc, char* argv[])
{
    // Freed small blocks go straight back to the heap. A large answer frees tens of thousands of
    // them; kept in the fast bins, each later larger request would first merge them all again.
    mallopt(M_MXFAST, 0);
    // The process runs one command: memory it frees stays with it for the next stage instead of
    // going back to the system and being faulted in again.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // Past a file-size limit a write fails (EFBIG) and is reported like any failed write, instead
    // of the signal ending the process with its temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);

    // Every failure should arrive as a result; this only keeps an escaped exception from aborting.
    try
    {
        return run(argc, argv);
    }
    catch (const std::exception& failure)
    {
        std::cerr << "Unexpected failure: " << failure.what() << std::endl;
    }
    catch (...)
    {
        std::cerr << "Unexpected failure." << std::endl;
    }
    return zemta::exit_codes::LIBRARY_OR_FRAMEWORK_FAULT;
}
